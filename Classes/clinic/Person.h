#pragma once

#include <functional>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/ui/LoadingBar.h"

/// A patient in the waiting room, who walks in, sits and counts down, and is then either tapped or
/// walks out again. The node's origin is the top of the head.
class Person : public vx::Node {
public:
    using Callback = std::function<void(Person*)>;

    /// The time left of a patient who was served or who has left.
    static constexpr float GONE = -1;
    /// Less time than this counts as none.
    static constexpr float NO_TIME = 0.000001f;

    static Person* create(const std::string& file, const std::string& armatureName);
    using Node::init;
    virtual bool init(const std::string& file, const std::string& armatureName);

    virtual float getTotalTime() const { return totalTime; }
    virtual void setTotalTime(float seconds) { totalTime = seconds; }
    virtual float getLeftTime() const { return leftTime; }
    virtual void setLeftTime(float seconds) { leftTime = seconds; }
    /// The seat.
    virtual vx::Vec2 getTargetPoint() const { return targetPoint; }
    virtual void setTargetPoint(vx::Vec2 point) { targetPoint = point; }
    virtual vx::Vec2 getLeavePoint() const { return leavePoint; }
    virtual void setLeavePoint(vx::Vec2 point) { leavePoint = point; }
    virtual int getLevelIndex() const { return levelIndex; }
    virtual void setLevelIndex(int level) { levelIndex = level; }
    virtual int getModelIndex() const { return modelIndex; }
    virtual void setModelIndex(int model) { modelIndex = model; }
    virtual bool getClickEnable() const { return clickEnable; }
    virtual void setClickEnable(bool enable) { clickEnable = enable; }

    void setClickCallback(Callback callback) { clickCallback = std::move(callback); }
    /// Called when the patient has walked out.
    void setRemoveCallback(Callback callback) { removeCallback = std::move(callback); }

    /// Walks to the seat after so many seconds, and sits down.
    void moveIn(int delay);
    /// Is in the seat at once, with the countdown going on from the time left.
    void onSeat();
    /// Freezes where it is.
    void stop();
    /// Stands up to be served, and stays there.
    void standup(std::function<void()> callback);

    void update(float seconds) override;

protected:
    /// Leaves its time in the waiting room's patient table.
    ~Person() override;

private:
    void onMovementEnd(const std::string& movement);
    bool isTouched(const vx::Touch& touch) const;
    void sitDown();
    void leave();
    void moveOut();
    void showExpression(int number);
    void showExpressionByTime();
    void showLeftTime();

    std::string armatureFile;
    vx::Armature* armature = nullptr;
    vx::Widget* bubble = nullptr;
    Callback clickCallback;
    Callback removeCallback;
    int expression = 0;
    float totalTime = 0;
    float leftTime = 0;
    vx::Vec2 targetPoint;
    vx::Vec2 leavePoint;
    int levelIndex = 0;
    int modelIndex = 1;
    bool clickEnable = false;
};

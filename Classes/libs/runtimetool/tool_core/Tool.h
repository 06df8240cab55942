#pragma once

#include <array>

#include "Classes/libs/runtimetool/tool_core/ToolBean.h"
#include "Classes/libs/runtimetool/tool_core/ToolPictures.h"
#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"

/// The moments of a touch at which a tool runs an effect.
enum class EffectKind { Default, Before, Using, After, Click };

/// One value for each kind of effect.
template <class T>
struct PerEffectKind {
    T& operator[](EffectKind kind) { return values[static_cast<std::size_t>(kind)]; }
    const T& operator[](EffectKind kind) const { return values[static_cast<std::size_t>(kind)]; }

    std::array<T, 5> values;
};

/// What the player drags from the tray. `ToolManager` drives it, effects move its pictures and its
/// logic hears where it is. The node itself stays in the tray: only the use picture travels.
class Tool : public ToolPictures {
public:
    /// The names are sprite frames. Null when the first is empty.
    static Tool* create(const std::string& defaultName, const std::string& selectName,
                        const std::string& useName);
    bool initTool(const std::string& defaultName, const std::string& selectName,
                  const std::string& useName);

    // Points of the use picture, in fractions of its size, and where they are in the world

    /// The point whose position the logic receives.
    void setResponsePoint(vx::Vec2 point) { responsePoint = point; }
    vx::Vec2 getResponsePoint() const { return responsePoint; }
    vx::Vec2 getResponsePos() const;
    /// The point where the logic's particle stands.
    void setActionPoint(vx::Vec2 point) { actionPoint = point; }
    vx::Vec2 getActionPos() const;

    void setEnable(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    /// Whether a level counts it among the tools that have work to finish.
    void setIsTool(bool value) { isTool = value; }
    bool getIsTool() const { return isTool; }
    /// Whether the logic's touch down comes with the touch, and not when the use begins.
    void setClickLogicDown(bool value) { clickLogicDown = value; }
    bool getClickLogicDown() const { return clickLogicDown; }
    /// A locked tool refuses touches and runs no effect.
    void setActionLock(bool value) { actionLock = value; }
    bool isActionLock() const { return actionLock; }

    // Effects, logic and record. The indexes are positions in the manager's lists of names.

    void setEffectIndex(EffectKind kind, int index) { effectIndexes[kind] = index; }
    int getEffectIndex(EffectKind kind) const { return effectIndexes[kind]; }
    void setLogicIndex(int index) { logicIndex = index; }
    int getLogicIndex() const { return logicIndex; }
    /// Takes a new logic that serves the manager's layer. An index without a class changes nothing.
    void refreshLogic(int index);
    OperateLogic* getLogic() const { return logic; }
    void setLogicData(ToolBean* record);
    ToolBean* getLogicData() const { return bean; }
    /// Gives the record its target armature, and lets the logic take its regions from it.
    void setLogicTarget(vx::Node* target);
    std::string getBoneName() const { return bean ? bean->boneName : ""; }

    // For the effects

    /// Notes the pictures as they are as the tool's look at rest.
    void saveOriginPos();
    /// Where one of the three pictures rests, in the tool's space.
    vx::Vec2 getOriginPos(const vx::Sprite* picture) const;
    /// Ends whatever effect is under way and puts the look at rest back, if there is one.
    void returnToRest();
    void stopToolAction();
    /// Brings the use picture under the finger. Nothing happens without a touch.
    void moveUseToTouchPos(bool animated);
    void moveUseToTouchPosIn(float seconds);

    // For the manager

    /// Adds a child, which may count for the hit test in the order of its z.
    void addSlefChild(vx::Node* child, bool countsForHitTest);
    bool isTouchTool(vx::Touch& newTouch);
    vx::Node* getTouchedPart() const { return touchedPart; }
    void setTouch(vx::Touch& newTouch) { touch = &newTouch; }
    bool toolTouchBegin(vx::Touch& newTouch);
    void toolTouchMove(vx::Touch& newTouch);
    void toolTouchEnd(vx::Touch& newTouch);

    void executeLogicDown() { tellLogic(&OperateLogic::touchDown); }
    void executeLogicMove(vx::Touch& newTouch);
    void executeLogicUp() { tellLogic(&OperateLogic::touchEnd); }
    void executeLogicClick() { tellLogic(&OperateLogic::touchClick); }

private:
    struct Look {
        vx::Sprite* picture;
        vx::Vec2 position;
        float rotation;
        std::uint8_t opacity;
        bool visible;
    };

    std::vector<vx::Node*> getHitCandidates() const;
    void placeUseAt(vx::Vec2 worldPoint);
    void tellLogic(void (OperateLogic::*handler)(vx::Vec2));

    vx::RefPtr<vx::Touch> touch;
    std::vector<vx::WeakPtr<vx::Node>> hitTestExtras;
    vx::WeakPtr<vx::Node> touchedPart;
    bool actionLock = false;
    PerEffectKind<int> effectIndexes{{-1, -1, -1, -1, -1}};
    int logicIndex = -1;
    vx::RefPtr<OperateLogic> logic;
    vx::RefPtr<ToolBean> bean;
    bool enabled = true;
    bool clickLogicDown = false;
    bool isTool = true;
    std::vector<Look> restingLooks;
    vx::Vec2 responsePoint = vx::anchor::MIDDLE;
    vx::Vec2 actionPoint;
};

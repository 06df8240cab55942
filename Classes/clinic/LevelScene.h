#pragma once

#include <functional>

#include "Classes/libs/kfr_extends/BQArmature.h"
#include "Classes/libs/kfr_extends/BQWidgetLayer.h"
#include "engine/scene/Scene.h"

/// The road into a treatment, and a map of the treatment rooms: a corridor that scrolls sideways,
/// with one door that is right for the patient. The game's flow takes the road without the map.
class LevelScene : public namespaceBQ::BQWidgetLayer {
public:
    /// Fades to the treatment 0..3 of the patient 1..5, or to the waiting room if it cannot be
    /// built.
    static void enterRoom(int level, int model);
    static void backToWatingScene();

    static vx::Scene* createScene(int level, int model);
    /// A level outside 0..3 is taken as the nearest of those.
    static LevelScene* createClinicRoom(int level, int model);

    using BQWidgetLayer::initAsync;
    bool initAsync(int level, int model);
    /// Builds the map, once its files are loaded.
    bool init() override;

    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;
    void uiCheckboxCallback(vx::Widget*, vx::CheckEvent) override {}

protected:
    ~LevelScene() override;

private:
    void initMap();
    void initDoor();

    float clampToMap(float x) const;
    /// These two return whether the map has hit one of its ends.
    bool updateMapPosition(vx::Vec2 position);
    bool scroll(vx::Vec2 delta);
    /// Shows the right end of the map.
    void setRight();
    void centerDoor(int level);
    void centerTarget(const vx::Node& node, float step, std::function<void()> callback);
    /// Lets the map glide on after a drag that took this long.
    void keepMoving(const vx::Touch& touch, double seconds);
    void recordTime();
    double calculateDeltaTime() const;

    bool beginDrag();
    bool onDoorTouchBegan(const vx::Touch& touch);
    void onDoorTouchEnded(const vx::Touch& touch);
    void clickDoor(int door);
    void onDoorMoves();

    int levelIndex = 0;
    int modelIndex = 0;
    vx::Layer* mapLayer = nullptr;
    namespaceBQ::BQArmature* reception = nullptr;
    vx::Size mapSize;
    bool isMoving = false;  ///< By itself; touches are refused meanwhile.
    int selectedDoor = -1;
    double startTime = 0;
};

/*
 * Brings a patient to a treatment, either straight through enterRoom or by way of a corridor where
 * the player has to find the right door. The corridor loads behind a cover, and init builds it
 * once the files are there. Finger drags, glides and the opening scroll to the door all shift one
 * layer, which clampToMap keeps in range. Glides and the opening scroll set isMoving, and new
 * touches are refused until it is cleared. A tap on the right door resumes its paused movement,
 * whose first event leads on to enterRoom.
 */
#include "Classes/clinic/LevelScene.h"

#include <algorithm>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/EventHelper.h"
#include "Classes/app/HeldFiles.h"
#include "Classes/app/ScreenFiles.h"
#include "Classes/app/Screens.h"
#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/libs/CallIfSet.h"
#include "Classes/libs/kfr_extends/BQPopups.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/treatment/FinishLayer.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Stage.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr int DOOR_COUNT = 4;
// Indexed by level, so level 0 has the bone door_1.
constexpr const char* s_doorBoneNames[DOOR_COUNT] = {"door_1", "door_2", "door_3", "door_4"};
const ScreenFiles MAP_FILES{
    // The halves of the map, from the left.
    .pictures = {"LevelScene/levelScene_bg1.jpg", "LevelScene/levelScene_bg2.jpg"},
    .sheets = {{WaitingRoomScene::SHEET, WaitingRoomScene::SHEET_PICTURE}},
    .rigs = {"LevelScene/reception/reception.ExportJson"}};

// Measured from where the touch began, with its sign kept. A drag out and back comes to 0, so
// onDoorTouchEnded takes it for a tap.
float sidewaysTravel(const Touch& touch) {
    return touch.getLocation().x - touch.getStartLocation().x;
}

}  // namespace

// The patient's entry is set to GONE before the treatment is built, so it reads that way even when
// the build fails and the waiting room comes back.
void LevelScene::enterRoom(int level, int model) {
    releaseUnusedFiles();
    EventHelper::sendEvent(EVENT_LEVEL_ENTRY, level);
    WaitingRoomScene::updateLevelPerson(level, model, Person::GONE);
    FinishLayer::resetTip();
    Scene* treatment = Scene::createWith(CustomLevelLayer::getLevelLayer(level, model));
    if (!treatment) return backToWatingScene();
    stage().replace(treatment, SCENE_FADE_SECONDS);
}

void LevelScene::backToWatingScene() {
    WaitingRoomScene::fadeIn();
}

Scene* LevelScene::createScene(int level, int model) {
    return Scene::createWith(createClinicRoom(level, model));
}

LevelScene* LevelScene::createClinicRoom(int level, int model) {
    return createWith<LevelScene>([=](LevelScene& map) { return map.initAsync(level, model); });
}

LevelScene::~LevelScene() {
    MAP_FILES.letGo();
}

// Calls the base class's init by name, because the override would build the map from files that
// are not loaded yet. A true result therefore means only that loading has begun. The level is
// clamped, so that 7 becomes 3, because centerDoor uses it as an index into the door names.
bool LevelScene::initAsync(int level, int model) {
    levelIndex = std::clamp(level, 0, DOOR_COUNT - 1);
    modelIndex = model;
    SplashScreen* cover = SplashScreen::create();
    if (!BQWidgetLayer::init() || !cover) return false;
    cover->coverUntilLoaded(*this, [this] { init(); });
    cover->load(MAP_FILES);
    return true;
}

// The order matters: initDoor hangs the rig on the layer and places it by the size that initMap
// works out, and centerDoor needs that rig and scrolls from the right end that setRight has just
// shown.
bool LevelScene::init() {
    if (!initWidget("UI/back.ExportJson")) return false;
    initMap();
    initDoor();
    setRight();
    centerDoor(levelIndex);

    TouchListener* drag =
        listenToTouch(TouchListener::Swallow::Yes, [this](Touch&) { return beginDrag(); });
    drag->onMoved = [this](Touch& touch) { scroll(touch.getDelta()); };
    drag->onEnded = [this](Touch& touch) { keepMoving(touch, calculateDeltaTime()); };
    return true;
}

void LevelScene::initMap() {
    mapLayer = Layer::create();
    mapLayer->setAnchor(anchor::LEFT);
    mapLayer->setPosition({VisibleRect::left().x, _G_GetDesignCenter().y});
    addChild(mapLayer);
    // Each half starts where the width so far ends: after a first half 1000 wide, the second is
    // put at x 1000. A picture that cannot be made adds no width.
    for (const std::string& file : MAP_FILES.pictures) {
        Sprite* half = Sprite::create(file);
        if (!half) continue;
        half->setAnchor(anchor::LEFT);
        half->setPosition({mapSize.width, 0});
        mapLayer->addChild(half);
        mapSize.width += half->getContentSize().width;
        mapSize.height += half->getContentSize().height;
    }
}

void LevelScene::initDoor() {
    reception = BQArmature::create("reception");
    if (!reception) return;
    reception->setPosition({mapSize.width / 2, 0});
    mapLayer->addChild(reception);
    // The movement is chosen by the right door and held at once; clickDoor lets it run.
    reception->play(format("door%d", levelIndex + 1));
    reception->pauseMovement();
    reception->setTouchEnable([this](Touch& touch) { return onDoorTouchBegan(touch); },
                              [this](Touch& touch) { scroll(touch.getDelta()); },
                              [this](Touch& touch) { onDoorTouchEnded(touch); });
    reception->setMovementCallback([this](MovementEvent, const std::string&) { onDoorMoves(); });
}

// The layer's x runs from window width minus map width up to 0. With a window of 960 and a map of
// 1920 that is -960 to 0, so -1000 gives -960 and 50 gives 0. A map narrower than the window stays
// at 0.
float LevelScene::clampToMap(float x) const {
    return std::min(std::max(x, view().getWindowSize().width - mapSize.width), 0.0f);
}

// Only a request beyond an end counts as hitting it; landing exactly on the end returns false.
bool LevelScene::updateMapPosition(Vec2 position) {
    const float x = clampToMap(position.x);
    mapLayer->setPosition({x, position.y});
    return x != position.x;
}

bool LevelScene::scroll(Vec2 delta) {
    return updateMapPosition(mapLayer->getPosition() + Vec2{delta.x, 0});
}

void LevelScene::setRight() {
    updateMapPosition({view().getWindowSize().width - mapSize.width, mapLayer->getPosition().y});
}

void LevelScene::centerDoor(int level) {
    constexpr float STEP = 15;
    const Node* door = reception ? reception->getDisplayNode(s_doorBoneNames[level]) : nullptr;
    if (door) centerTarget(*door, STEP, {});
}

void LevelScene::centerTarget(const Node& node, float step, std::function<void()> callback) {
    constexpr float TICK_SECONDS = 0.01f;
    static constexpr const char* KEY = "ScrollMap::centerTarget";
    // A call made while the map is already moving is dropped, and its callback is never called.
    if (std::exchange(isMoving, true)) return;
    const float distance = view().getWindowSize().center().x - node.getWorldPosition().x;
    const Vec2 target = mapLayer->getPosition() + Vec2{distance, 0};
    const Vec2 move{distance > 0 ? step : -step, 0};
    // With a distance of 180 and a step of 15, eleven ticks leave 15 to go, which is no longer
    // more than a step, and the map then jumps the rest. Reaching an end also stops the timer,
    // since a door near the edge of the map may never get to the centre.
    getTimers().every(KEY, TICK_SECONDS, [=, this](float) {
        const bool atAnEnd = scroll(move);
        if (!atAnEnd && std::abs(mapLayer->getPosition().x - target.x) > step) return;
        isMoving = false;
        updateMapPosition(target);
        getTimers().cancel(KEY);
        callIfSet(callback);
    });
}

void LevelScene::keepMoving(const Touch& touch, double seconds) {
    constexpr float SHORTEST_FLING = 10;
    constexpr double SHORTEST_TIME = 0.000001;
    constexpr float GLIDE_SECONDS = 0.2f;
    const float travel = sidewaysTravel(touch);
    if (std::abs(travel) <= SHORTEST_FLING || seconds <= SHORTEST_TIME) return;

    // A drag of 200 in 0.4 seconds has a speed of 500, so the map glides 100 further in 0.2
    // seconds. The time check above keeps this division away from zero.
    const auto speed = static_cast<float>(travel / seconds);
    const Vec2 from = mapLayer->getPosition();
    const Vec2 to{clampToMap(from.x + speed * GLIDE_SECONDS), from.y};
    isMoving = true;
    mapLayer->runAction(act::sequence(
        {act::moveTo(GLIDE_SECONDS, to, Ease::SineOut), act::call([this] { isMoving = false; })}));
}

void LevelScene::recordTime() {
    startTime = Engine::get().getTime();
}

double LevelScene::calculateDeltaTime() const {
    return Engine::get().getTime() - startTime;
}

// Both the background and the doors start their drags here, so startTime is fresh whenever
// keepMoving is given the elapsed time.
bool LevelScene::beginDrag() {
    if (isMoving) return false;
    recordTime();
    return true;
}

bool LevelScene::onDoorTouchBegan(const Touch& touch) {
    for (int door = 0; door < DOOR_COUNT; ++door) {
        const Node* picture = reception->getDisplayNode(s_doorBoneNames[door]);
        if (!picture || !picture->containsWorldPoint(touch.getLocation())) continue;
        selectedDoor = door;
        return beginDrag();
    }
    return false;
}

// Under 5 is a tap, and more than 10 may glide on. A drag of 7 does neither: it has only scrolled
// the map while the finger moved.
void LevelScene::onDoorTouchEnded(const Touch& touch) {
    constexpr float SHORTEST_DRAG = 5;
    if (std::abs(sidewaysTravel(touch)) < SHORTEST_DRAG) return clickDoor(selectedDoor);
    keepMoving(touch, calculateDeltaTime());
}

void LevelScene::clickDoor(int door) {
    log("click door %d", door);
    if (door < 0 || door >= DOOR_COUNT) return;
    if (door == levelIndex) {
        // Input is shut off before the door opens, so that neither a second tap nor the back
        // button can compete with the change of scene that is on its way.
        reception->disableTouch();
        removeAllListeners();
        rootWidget->setEnabled(false);
        reception->resumeMovement();
        return;
    }
    BQPopups* message = BQPopups::create("UI/levelpopup_textok.ExportJson", [](Widget* button) {
        if (button->getName() == "btn_ok") playButtonSound();
    });
    if (!message) return;
    addChild(message, POPUP_Z);
    message->setMessage("Sorry!\n\n Please choose the correct treatment room!");
}

void LevelScene::onDoorMoves() {
    constexpr float OPENING_SECONDS = 0.5f;
    // Only the first event leads in; the movement's end would enter a second time.
    reception->setMovementCallback({});
    playSound("Sounds/ConsultationRoom/dooropen.mp3");
    runAction(act::after(OPENING_SECONDS, [this] { enterRoom(levelIndex, modelIndex); }));
}

void LevelScene::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Began) playButtonSound();
    if (event == TouchEvent::Ended && sender->getName() == "btn_back") backToWatingScene();
}

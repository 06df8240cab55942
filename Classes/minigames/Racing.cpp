/*
 * Sends cars and roadblocks along a road towards an ambulance that changes lanes by swipes.
 * `mySpeed` is the shared state: `doSetMySpeed` passes it on to the road's animation, the score
 * rate and the vehicles in `cars`. Contacts arrive through `handleCollision`. A car loses the
 * game, while a roadblock starts a timer that lowers the speed step by step and raises it again,
 * and meanwhile no new traffic appears.
 */
#include "Classes/minigames/Racing.h"

#include <algorithm>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/Sounds.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr const char* TRAFFIC_RIG = "car_yellow";
constexpr const char* ROAD_RIG_FILE = "MiniGames/Racing/car_BG_all/car_BG_all.ExportJson";
constexpr const char* TRAFFIC_RIG_FILE = "MiniGames/Racing/car_yellow/car_yellow.ExportJson";
constexpr const char* START_SOUND = "MiniGames/Sounds/Racing/car_start.mp3";
constexpr const char* DRIVE_BY_SOUND = "MiniGames/Sounds/Racing/car_drive_by.mp3";
constexpr const char* CRASH_SOUND = "MiniGames/Sounds/Racing/crash.mp3";
constexpr const char* HIT_SOUND = "MiniGames/Sounds/Racing/hit.mp3";
constexpr const char* CAR_GEARS_LIST[] = {"yellow", "red", "purple"};
constexpr const char* ROADBLOCK_NAME = "block";
constexpr const char* SPEED_TIMER = "Racing::updateMySpeed";
// Roadblocks lie beneath cars, and the ambulance is drawn over both.
constexpr int ROADBLOCK_Z = 50;
constexpr int CAR_Z = 51;
constexpr int AMBULANCE_Z = 52;

// The traffic wanders to and fro over the lanes, from one game into the next.
int s_gearLane = 0;
int s_gearLaneStep = 1;

// Turns round at the outer lanes. If LANE_COUNT were 3, the calls would give 1, 2, 3, 2, 1, 2; the
// starting 0 is never returned.
int getNextLane() {
    if (s_gearLane == Car::LANE_COUNT) s_gearLaneStep = -1;
    if (s_gearLane == 1) s_gearLaneStep = 1;
    return s_gearLane += s_gearLaneStep;
}

Car* createOncomingCar(int lane) {
    const char* colour = CAR_GEARS_LIST[BQUtility::getRandNum(2)];
    Car* car = Car::create(TRAFFIC_RIG, colour, lane);
    // `getSpeedOf` tells the kinds apart by this name, so no colour may equal ROADBLOCK_NAME.
    if (car) car->setName(colour);
    return car;
}

Car* createRoadblock(int lane) {
    Car* roadblock = Car::create(TRAFFIC_RIG, "roadblock", lane);
    if (!roadblock) return nullptr;
    roadblock->setName(ROADBLOCK_NAME);
    roadblock->setBrokenName("roadblock_crash");
    return roadblock;
}

void giveBody(Car& car, Size size, PhysicsMaterial material, Racing::Kind kind,
              std::uint32_t others) {
    // The kinds are combined as bits. The ambulance names cars and roadblocks in its masks and
    // they name only the ambulance, so traffic does not collide with traffic.
    PhysicsBody* body = PhysicsBody::createBox(size, material, {kind, others, others});
    body->setGravityEnabled(false);
    car.setPhysicsBody(body);
}

}  // namespace

const ScreenFiles RACING_FILES{.pictures = {"MiniGames/Racing/roadblock.png"},
                               .rigs = {ROAD_RIG_FILE, TRAFFIC_RIG_FILE},
                               .borrowedRigs = {AMBULANCE_RIG_FILE},
                               .sounds = {START_SOUND, DRIVE_BY_SOUND, CRASH_SOUND, HIT_SOUND}};

bool Racing::init() {
    if (!initWithUI("", true)) return false;
    useFiles(RACING_FILES);
    if (!initBackGround() || !initMyCar()) return false;
    setTouchEnable();
    return true;
}

bool Racing::initBackGround() {
    roadArmature = Armature::create("car_BG_all");
    if (!roadArmature) return false;
    roadArmature->setPosition(_G_GetDesignCenter());
    addToBgLayer(roadArmature);
    roadArmature->play("car_bg_all");
    // The movement is started and held at once, so the road stands still until
    // `setInMotion(true)`.
    roadArmature->pauseMovement();
    return true;
}

bool Racing::initMyCar() {
    constexpr int FIRST_LANE = 2;
    myCar = Car::create("car", "ambulance", FIRST_LANE);
    if (!myCar) return false;
    // The body has half the picture's width and height, so grazing the ambulance's edge is not yet
    // a collision.
    giveBody(*myCar, myCar->getContentSize() * 0.5f, {}, AMBULANCE, CAR | ROADBLOCK);
    setMyCarRow(FIRST_LANE, true);
    myCar->updateCarScale();
    myCar->setIsMyCar(true);
    myCar->setBrokenName("ambulance_crash");
    addToContentLayer(myCar, AMBULANCE_Z);
    return true;
}

void Racing::setTouchEnable() {
    constexpr float LEAST_SWIPE = 10;
    // A touch that begins during a lane change is refused, so it cannot end as a swipe.
    listenWhilePlaying(*contentLayer, [this](Touch&) { return canMove; });
    touchListener->onEnded = [this](Touch& touch) {
        const float way = touch.getLocation().x - touch.getStartLocation().x;
        if (std::abs(way) < LEAST_SWIPE) return;
        const int row = myCar->getRowIndex() + (way > 0 ? 1 : -1);
        // A swipe of +40 in lane 2 leads to lane 3. At an outer lane the clamp keeps the row, and
        // the ambulance merely moves to where it is.
        setMyCarRow(std::clamp(row, 1, Car::LANE_COUNT), false);
    };
    listenToContacts();
}

void Racing::setMyCarRow(int row, bool atOnce) {
    // In the design box, like the road: lower down, on a tall screen, no vehicle would reach it.
    constexpr float Y = 200;
    constexpr float CHANGE_SECONDS = 0.2f;
    const Vec2 target = _G_GetPosition(_G_GetDesignCenter().x + Car::getLane(row).ambulanceX, Y,
                                       BORDER_NONE, BORDER_DESIGN);
    // The row changes before the ambulance gets there, while `canMove` stays false for the 0.2 s
    // of the move, so two moves never overlap.
    myCar->setRowIndex(row);
    if (atOnce) return myCar->setPosition(target);
    canMove = false;
    myCar->runAction(act::sequence(
        {act::moveTo(CHANGE_SECONDS, target), act::call([this] { canMove = true; })}));
}

void Racing::gameStart() {
    constexpr float SPAWN_INTERVAL = 1.5f;
    constexpr float DRIVE_BY_INTERVAL = 2.0f;
    myCar->start();
    spawnEvery(SPAWN_INTERVAL, [this] { generateGears(); });
    playSound(START_SOUND);
    // Runs on the layer rather than on a car, so it goes on through a pause, when the check keeps
    // it silent. `gameOver` ends it with `stopAllActions`.
    runAction(act::forever(act::after(DRIVE_BY_INTERVAL, [this] {
        if (isPlaying()) playSound(DRIVE_BY_SOUND);
    })));
}

void Racing::setInMotion(bool moving) {
    const auto drive = moving ? &Car::resumeCar : &Car::pauseCar;
    if (roadArmature) moving ? roadArmature->resumeMovement() : roadArmature->pauseMovement();
    // Null once `hitCar` has let go of the ambulance.
    if (myCar) (myCar->*drive)();
    for (Car* car : cars) (car->*drive)();
}

void Racing::onSecondPlayed() {
    constexpr float POINTS_AT_FULL_SPEED = 10;
    // Full speed earns 10 points a second and the slowest speed 1; the cast drops any fraction.
    // From 120 at full speed the score becomes 130, and the text for 140 is prepared.
    score = static_cast<int>(score + scoreSpeed * POINTS_AT_FULL_SPEED);
    refreshScoreText();
    // As long as the speed holds.
    prepareScoreText(static_cast<int>(score + scoreSpeed * POINTS_AT_FULL_SPEED));
}

void Racing::gameOver() {
    slowState = SlowState::GameOver;
    mySpeed = 0;
    stopAllActions();
    // Passes the zero on: the road's animation and the roadblocks get speed 0, and the score rate
    // drops to 0 as well.
    doSetMySpeed();
    PhysicsGameLayer::gameOver();
}

void Racing::generateGears() {
    constexpr int CARS_IN_TEN = 6;
    constexpr float SPAWN_Y = 120;
    // Returning before `getNextLane` also holds the lane walk, which goes on from the same lane
    // once full speed is back.
    if (slowState != SlowState::FullSpeed) return;
    const int lane = getNextLane();
    const bool isCar = BQUtility::getRandNum(1, 10) <= CARS_IN_TEN;
    Car* gear = isCar ? createOncomingCar(lane) : createRoadblock(lane);
    if (!gear) return;
    addToContentLayer(gear, isCar ? CAR_Z : ROADBLOCK_Z);
    gear->setPosition(_G_GetDesignCenter() + Vec2{Car::getLane(lane).spawnX, SPAWN_Y});
    // Takes the current speed at birth; later changes reach the vehicle only because it is put
    // into `cars` below.
    gear->setSpeed(getSpeedOf(*gear));
    giveBody(*gear, gear->getContentSize(), ZERO_MATERIAL, isCar ? CAR : ROADBLOCK, AMBULANCE);
    gear->setRemoveCallback([this](Car* gone) { onCarRemove(gone); });
    gear->start();
    cars.emplace_back(gear);
}

// The two bodies of a contact may come in either order. The ambulance's returns false, so the
// other body is offered next; a car or roadblock returns true, which ends the contact and keeps it
// from being handled twice.
bool Racing::handleCollision(PhysicsBody& body) {
    if (body.getCategory() == CAR) hitCar();
    // The cast holds because `giveBody` puts this category only on a `Car`.
    if (body.getCategory() == ROADBLOCK) hitRoadblock(static_cast<Car&>(*body.getNode()));
    return body.getCategory() != AMBULANCE;
}

void Racing::hitCar() {
    constexpr float POPUP_DELAY = 1.0f;
    log("hit car-------------");
    // No longer `myCar`, it is not frozen with the others and plays its crash to the end.
    std::exchange(myCar, nullptr)->broken();
    playSound(CRASH_SOUND);
    loseGame(POPUP_DELAY);
}

void Racing::hitRoadblock(Car& roadblock) {
    log("hit block-------------");
    roadblock.broken();
    slowDown();
    playSound(HIT_SOUND);
}

void Racing::slowDown() {
    constexpr float INTERVAL = 0.2f;
    // `mySpeed` is left as it is, so a roadblock hit while speeding up slows the game from the
    // speed reached so far.
    slowState = SlowState::SlowingDown;
    getTimers().every(SPEED_TIMER, INTERVAL, [this](float) { updateMySpeed(); });
}

// One step each 0.2 s. From 1.0 it takes about nine steps down to 0.1, one to turn round, about
// nine up and one to finish, so a roadblock costs roughly four seconds.
void Racing::updateMySpeed() {
    constexpr float SLOWEST = 0.1f;
    constexpr float FASTEST = 1.0f;
    constexpr float CHANGE = 0.1f;
    const bool slowing = slowState == SlowState::SlowingDown;
    if (mySpeed != (slowing ? SLOWEST : FASTEST)) {
        // The clamp lands exactly on the limit even when repeated steps of 0.1 have gathered
        // rounding errors; without it the comparison above might never find them equal.
        mySpeed = std::clamp(mySpeed + (slowing ? -CHANGE : CHANGE), SLOWEST, FASTEST);
        doSetMySpeed();
    } else if (slowing) {
        slowState = SlowState::SpeedingUp;
    } else {
        slowState = SlowState::FullSpeed;
        // The timer is needed only while the speed changes; the next roadblock starts it again.
        getTimers().cancel(SPEED_TIMER);
    }
}

void Racing::doSetMySpeed() {
    roadArmature->setSpeedScale(mySpeed);
    scoreSpeed = mySpeed;
    for (Car* car : cars) car->setSpeed(getSpeedOf(*car));
}

// At speed 1 a roadblock gets -3 and a car -2. At 0.5 they get -1.5 and 0, and at 0.1 they get
// -0.3 and +1.6, the car's sign having turned.
float Racing::getSpeedOf(const Car& car) const {
    constexpr float ROADBLOCK_SPEED = -3.0f;
    constexpr float CAR_SPEED = -2.0f;
    // Cars drive too: below half speed they pull away.
    return car.getName() == ROADBLOCK_NAME ? mySpeed * ROADBLOCK_SPEED
                                           : (2 * mySpeed - 1) * CAR_SPEED;
}

/*
 * Runs a side-scrolling flight in which the sky and the obstacles move past the hero. gameStart()
 * turns her gravity on and has an obstacle made every 0.75 seconds, while update() calls scroll(),
 * which moves the scenery and drops what has left the screen. Contacts arrive in
 * handleCollision(), which turns the category of a body into a change of the time or the end of
 * the game. A bell or bird that was hit is only taken from its parent; the next scroll() clears it
 * from gears.
 */
#include "Classes/minigames/SuperMan.h"

#include <algorithm>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/minigames/Bells.h"
#include "engine/armature/RigCache.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr const char* RIG = "SuperMan";
constexpr const char* SKY = "MiniGames/SuperMan/superman_BJ.jpg";
constexpr const char* FLYING = "SuperMan_Flying";
constexpr const char* HIT_BY_BIRD = "SuperMan_bird";
constexpr const char* CRASH = "SuperMan_plane";
constexpr const char* BIRD_SOUND = "MiniGames/Sounds/Superman/bird.mp3";
constexpr const char* PLANE_SOUND = "MiniGames/Sounds/Superman/plane.mp3";

/// The frames of the bells, then the movements of the birds and of the planes.
constexpr std::array<const char*, 9> GEARS_LIST = {"bell_1.png", "bell_2.png", "bell_3.png",
                                                   "Bird1",      "Bird2",      "Bird3",
                                                   "Plane1",     "Plane2",     "Plane3"};

/// The obstacle for the draws below a limit.
struct GearChance {
    // upper_bound picks the first entry whose limit lies above the draw, so the limits must
    // ascend, and a draw equal to a limit goes to the next entry.
    double below;
    SuperMan::Kind kind;
    int firstEntry;  ///< Of `GEARS_LIST`.
};

// For a normal draw of mean 3 and deviation 1 this gives planes in about 4 of 100 cases, birds in
// 75, and the three bells in 12, 6 and 4. The infinite last limit leaves an entry for every finite
// draw, so drawGear() can dereference the result without a test.
constexpr GearChance GEAR_CHANCES[] = {{1.2, SuperMan::PLANE, 6},
                                       {3.8, SuperMan::BIRD, 3},
                                       {4.3, SuperMan::BELL, 0},
                                       {4.8, SuperMan::BELL, 1},
                                       {HUGE_VAL, SuperMan::BELL, 2}};

// The obstacles wander up and down the four bands of the screen, from one game into the next.
int s_gearBand = 0;
int s_gearBandStep = 1;

// The band changes by one at each call and turns round at both ends: from the initial state it
// goes 1, 2, 3, 2, 1, 0, 1. With a visible height of 800 points, band 2 spans 400 to 600 above the
// bottom.
float drawGearHeight() {
    constexpr int BAND_COUNT = 4;
    if (s_gearBand == BAND_COUNT - 1) s_gearBandStep = -1;
    if (s_gearBand == 0) s_gearBandStep = 1;
    s_gearBand += s_gearBandStep;
    const double height = VisibleRect::visibleSize().height / BAND_COUNT;
    const double low = VisibleRect::bottom().y + s_gearBand * height;
    return BQUtility::getRandNum(low, low + height);
}

const GearChance& drawGear() {
    constexpr double MEAN = 3.0;
    constexpr double DEVIATION = 1.0;
    return *std::ranges::upper_bound(
        GEAR_CHANCES, BQUtility::getNormalDistribution(MEAN, DEVIATION), {}, &GearChance::below);
}

Node* createGear(const GearChance& gear) {
    if (gear.kind == SuperMan::BELL) {
        Sprite* bell = Sprite::createWithFrameName(GEARS_LIST[gear.firstEntry]);
        // hitBell() looks up the seconds by this name and takes the result with value(), so it has
        // to be one of the first three entries.
        if (bell) bell->setName(GEARS_LIST[gear.firstEntry]);
        return bell;
    }
    Armature* flyer = Armature::create(RIG);
    if (flyer) flyer->play(GEARS_LIST[gear.firstEntry + BQUtility::getRandNum(2)]);
    return flyer;
}

/// A body that stands still and notices nothing but the hero.
void giveBody(Node& node, SuperMan::Kind kind, Size size, PhysicsMaterial material) {
    PhysicsBody* body =
        PhysicsBody::createBox(size, material, {kind, SuperMan::HERO, SuperMan::HERO});
    body->setDynamic(false);
    node.setPhysicsBody(body);
}

/// The copies overlap by a point, so that no seam shows.
void placeAfter(Node& sky, const Node& other) {
    sky.setPosition(other.getPosition() + Vec2{other.getContentSize().width - 1, 0});
}

}  // namespace

const ScreenFiles SUPERMAN_FILES{.pictures = {SKY, GAIN_FONT_PAGE, LOSS_FONT_PAGE},
                                 .sheets = {{"MiniGames/SuperMan/superman_images.plist",
                                             "MiniGames/SuperMan/superman_images.png"}},
                                 .borrowedRigs = {HERO_RIG_FILE},
                                 .sounds = {BIRD_SOUND, BELL_SOUND, PLANE_SOUND}};

bool SuperMan::init() {
    if (!initWithUI("", true)) return false;
    useFiles(SUPERMAN_FILES);
    if (!initBackgrounds() || !initSuperMan()) return false;
    initTopGround();
    setTouchEnable();
    scheduleUpdate();
    addTimeLabel.prepare(*uiLayer);
    subTimeLabel.prepare(*uiLayer);
    return true;
}

bool SuperMan::initBackgrounds() {
    for (Sprite** sky : {&background1, &background2}) {
        *sky = Sprite::create(SKY);
        if (!*sky) return false;
        addToBgLayer(*sky);
    }
    background1->setPosition(_G_GetDesignCenter());
    placeAfter(*background2, *background1);
    background2->getTexture()->setAliased();
    return true;
}

bool SuperMan::initSuperMan() {
    superMan = Armature::create(RIG);
    if (!superMan) return false;
    // Measured at rest: in flight her box includes the slipstream.
    const Size size = superMan->getContentSize();
    PhysicsBody* body = PhysicsBody::createBox(
        size, {}, {HERO, CEILING | PLANE, CEILING | PLANE | BELL | BIRD | FLOOR});
    body->setGravityEnabled(false);
    superMan->setPhysicsBody(body);
    superMan->setPosition(VisibleRect::left() + Vec2{size.width, 0});
    addToContentLayer(superMan);
    // The finish popup waits for the end of the crash movement, and the movement after a bird's
    // hit leads back to flying.
    superMan->setMovementCallback([this](MovementEvent event, const std::string& movement) {
        if (event != MovementEvent::Complete) return;
        if (movement == CRASH) popupFinishLayer();
        if (movement == HIT_BY_BIRD) superMan->play(FLYING);
    });
    superMan->play(FLYING);
    return true;
}

void SuperMan::initTopGround() {
    const auto addEdge = [this](Kind kind, Vec2 position) {
        constexpr float THICKNESS = 5;
        Node* edge = Node::create();
        edge->setPosition(position);
        giveBody(*edge, kind, {VisibleRect::visibleSize().width, THICKNESS}, {});
        addToContentLayer(edge);
    };
    addEdge(FLOOR, VisibleRect::bottom());
    addEdge(CEILING, VisibleRect::top());
}

void SuperMan::setTouchEnable() {
    listenWhilePlaying(*contentLayer, [this](Touch&) {
        // The velocity is replaced, not added to, so quick taps do not pile up. Against gravity
        // one tap carries her 280 * 280 / 2000 = 39.2 points up, in 0.28 seconds.
        superMan->getPhysicsBody()->setVelocity({0, LIFT_SPEED});
        return true;
    });
    listenToContacts();
}

void SuperMan::onEnter() {
    PhysicsGameLayer::onEnter();
    // The physics world is reached through the scene, which the layer has only once it has entered
    // it, so init() would be too early.
    getScene()->getPhysicsWorld()->setGravity({0, GRAVITY});
}

void SuperMan::gameStart() {
    constexpr float SPAWN_INTERVAL = 0.75f;
    superMan->getPhysicsBody()->setGravityEnabled(true);
    spawnEvery(SPAWN_INTERVAL, [this] { generateGears(); });
}

void SuperMan::setInMotion(bool moving) {
    // Once the game is over she falls on out of sight.
    if (isGameStart) superMan->getPhysicsBody()->setDynamic(moving);
}

void SuperMan::onSecondPlayed() {
    constexpr double POINTS_PER_SECOND = 4.5;
    // Cutting the running total, and not the share of each second, keeps the halves: the score
    // goes 4, 9, 13, 18.
    score = static_cast<int>(++playedSeconds * POINTS_PER_SECOND);
    refreshScoreText();
    prepareScoreText(static_cast<int>((playedSeconds + 1) * POINTS_PER_SECOND));
}

void SuperMan::generateGears() {
    constexpr float BEYOND_THE_EDGE = 150;
    const Vec2 corner = VisibleRect::rightTop();
    const float y = drawGearHeight();
    const GearChance& chance = drawGear();
    Node* gear = createGear(chance);
    if (!gear) return;
    gears.emplace_back(gear);
    addToContentLayer(gear);
    const Size size = gear->getContentSize();
    // std::clamp needs a lower bound no greater than the upper one, so an obstacle may be at most
    // half as tall as corner.y. With corner.y at 640 and a height of 100, y is kept within 100 to
    // 540.
    gear->setPosition(
        {corner.x + BEYOND_THE_EDGE, std::clamp(y, size.height, corner.y - size.height)});
    giveBody(*gear, chance.kind, size, chance.kind == BELL ? PhysicsMaterial{} : ZERO_MATERIAL);
}

void SuperMan::scroll() {
    constexpr Vec2 SKY_STEP{-4.5f, 0};
    background1->moveBy(SKY_STEP);
    background2->moveBy(SKY_STEP);
    // Once the left copy is wholly past x = 0 it goes behind the other, and the swap keeps
    // background1 the left one, as the next test expects.
    if (background1->getBoundingBox().maxX() <= 0) {
        placeAfter(*background1, *background2);
        std::swap(background1, background2);
    }

    for (Node* gear : gears) {
        gear->moveBy({-GEAR_STEP, 0});
        if (gear->getPosition().x < VisibleRect::left().x - gear->getContentSize().width)
            gear->removeFromParent();
    }
    // Erasing inside the loop above would invalidate its iterators, so the loop only unhooks. A
    // missing parent marks what to erase, which includes the bells and birds that were hit.
    std::erase_if(gears, [](const Node* gear) { return !gear->getParent(); });
}

bool SuperMan::handleCollision(PhysicsBody& body) {
    constexpr float POPUP_DELAY_AFTER_FLOOR = 0.4f;
    switch (body.getCategory()) {
        case PLANE: hitPlane(); break;
        case BELL: hitBell(*body.getNode()); break;
        case BIRD: hitBird(*body.getNode()); break;
        case FLOOR: loseGame(POPUP_DELAY_AFTER_FLOOR); break;
    }
    return body.getCategory() != HERO;
}

void SuperMan::hitPlane() {
    playSound(PLANE_SOUND);
    gameOver();
    // The body goes only after gameOver(), since setInMotion() uses it as long as isGameStart is
    // set. Without it she neither falls nor collides while the crash plays.
    superMan->setPhysicsBody(nullptr);
    superMan->play(CRASH);
}

void SuperMan::hitBell(Node& bell) {
    playSound(BELL_SOUND);
    const int seconds = getBellSeconds(std::span(GEARS_LIST).first<3>(), bell.getName()).value();
    addTime(seconds);
    showTimeLabel(true, std::to_string(seconds));
    bell.removeFromParent();
}

void SuperMan::hitBird(Node& bird) {
    constexpr int SECONDS_LOST = 3;
    playSound(BIRD_SOUND);
    addTime(-SECONDS_LOST);
    showTimeLabel(false, std::to_string(SECONDS_LOST));
    superMan->play(HIT_BY_BIRD);
    bird.removeFromParent();
}

void SuperMan::showTimeLabel(bool gain, const std::string& text) {
    FloatingLabel& label = gain ? addTimeLabel : subTimeLabel;
    label.show(*uiLayer, (gain ? "+" : "-") + text, VisibleRect::center());
}

/*
 * A column of trunks steps down by one row at each tap, while the squirrel keeps its height and
 * only changes sides. `init` builds the rows, then places the squirrel beside row 0, then starts
 * listening, in that order because each stage reads what the one before has made. A tap runs
 * `moveDownward`, which adds a row on top, steps the column and hands over to `jumpEnd`; that one
 * scores or calls `fall`. The side of a branch and of the squirrel is kept in the node's name, and
 * branches go round through a pool.
 */
#include "Classes/minigames/Ladder.h"

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/Sounds.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/core/Text.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr const char* LOSE_SOUND = "MiniGames/Sounds/Squirrel/lose.mp3";
constexpr const char* BITE_SOUND = "MiniGames/Sounds/Squirrel/bite.mp3";
constexpr int BRANCH_TAG = 1458;
constexpr int FRUIT_TAG = 1459;

struct Side {
    const char* name;
    Vec2 branchAnchor;
    float branchAcross;  ///< In widths of the trunk.
    Vec2 fruit;          ///< On the branch.
    float squirrelX;     ///< From the trunk's middle.
};

// The two mirror each other. The left branch has its anchor at 0.9 of its width and sits on the
// trunk's left edge, so nine tenths of it stick out and one tenth overlaps the trunk.
const Side& getSide(bool left) {
    static constexpr Side LEFT{Ladder::LEFT_SIDE, {0.9f, 0.5f}, 0, {150, 70}, -180};
    static constexpr Side RIGHT{Ladder::RIGHT_SIDE, {0.1f, 0.5f}, 1, {70, 70}, 180};
    return left ? LEFT : RIGHT;
}

bool isLeft(const Node& node) {
    return node.getName() == Ladder::LEFT_SIDE;
}

// Null when there is no such child. The cast is unchecked, so both tags may only be given to
// sprites.
Sprite* getTagged(const Node& parent, int tag) {
    return static_cast<Sprite*>(parent.getChildByTag(tag));
}

void hangFruit(Sprite& branch, Vec2 position) {
    // A branch from the pool still has the fruit of its last use, which then only gets a new
    // picture and place.
    if (!getTagged(branch, FRUIT_TAG)) branch.addChild(Sprite::create(), 0, FRUIT_TAG);
    Sprite* fruit = getTagged(branch, FRUIT_TAG);
    fruit->setFrameName(format("fruit_%d.png", BQUtility::getRandNum(1, 6)));
    fruit->setPosition(position);
    // The fruit of a reused branch may have been eaten, which hid it.
    fruit->setVisible(true);
}

// A trunk without a branch is passed over. A branch needs no such check for its fruit, as
// `addBranch` hangs one on every branch it adds.
void hideFruit(const Node& trunk) {
    if (const Sprite* branch = getTagged(trunk, BRANCH_TAG))
        getTagged(*branch, FRUIT_TAG)->setVisible(false);
}

}  // namespace

const ScreenFiles LADDER_FILES{
    .pictures = {"MiniGames/Ladder/bg.jpg"},
    .sheets = {{"MiniGames/Ladder/images.plist", "MiniGames/Ladder/images.png"}},
    .sounds = {BITE_SOUND, JUMP_SOUND, LOSE_SOUND}};

bool Ladder::init() {
    if (!initWithUI("UI/miniui.ExportJson", true)) return false;
    useFiles(LADDER_FILES);
    setBackground("MiniGames/Ladder/bg.jpg");
    for (int index = 0; index < SteppingColumn::ROW_COUNT; ++index) {
        if (!generateBranches(index)) return false;
    }
    if (!initModel()) return false;
    setTouchEnable();
    return true;
}

bool Ladder::generateBranches(int index) {
    constexpr float COLUMN_X = 320;
    const bool left = BQUtility::isOddNumber(BQUtility::getRandNum(99));
    Sprite* trunk = trees.add(*contentLayer, index);
    if (!trunk) return false;
    // Row ROW_COUNT, which a tap asks for, thus lands directly on top of the rows that `init` has
    // built.
    _G_SetPosition(trunk, COLUMN_X, trees.getRowHeight(*trunk) * index, BORDER_DESIGN,
                   BORDER_BOTTOM);
    trunk->setName(getSide(left).name);
    addBranch(*trunk, left);
    // The squirrel starts out on this row, so it looks like one whose fruit has been eaten.
    if (index == 0) hideFruit(*trunk);
    return true;
}

void Ladder::addBranch(Sprite& trunk, bool left) {
    Sprite* branch = branchPool.get();
    if (!branch) branch = Sprite::createWithFrameName("branch_jump.png");
    if (!branch) return;
    trunk.addChild(branch, 0, BRANCH_TAG);
    // This runs also when the branch is a new one, so `pop` has to accept an empty pool.
    branchPool.pop();

    const Side& side = getSide(left);
    branch->setFlippedX(left);
    branch->setAnchor(side.branchAnchor);
    branch->setPosition(
        {trunk.getContentSize().width * side.branchAcross, trees.getRowHeight(trunk) / 2});
    hangFruit(*branch, side.fruit);
}

bool Ladder::initModel() {
    constexpr int Z = 50;
    constexpr float ABOVE_TRUNK_FOOT = 150;
    squirrel = Sprite::createWithFrameName("squirrel.png");
    if (!squirrel) return false;
    addToContentLayer(squirrel, Z);
    squirrel->setAnchor(anchor::BOTTOM);

    const Sprite* trunk = trees.findRow(0);
    // This applies to the texture and not to one sprite, so whatever else draws from it loses its
    // smoothing too.
    trunk->getTexture()->setAliased();
    const bool left = isLeft(*trunk);
    squirrel->setFlippedX(!left);
    // With the trunk at x 320, the squirrel clings at 140 on the left or at 500 on the right.
    squirrel->setPosition(trunk->getPosition() + Vec2{getSide(left).squirrelX, ABOVE_TRUNK_FOOT});
    squirrel->setName(getSide(left).name);
    return true;
}

void Ladder::setTouchEnable() {
    listenWhilePlaying(*contentLayer, [this](Touch& touch) {
        // A tap during a step is dropped, so one step is over before the next begins.
        if (trees.isJumping()) return false;
        // Touches come in world coordinates, hence the trunk's world position. A tap exactly on
        // its middle counts as left.
        moveDownward(touch.getLocation().x <= trees.findRow(0)->getWorldPosition().x);
        return true;
    });
}

void Ladder::moveDownward(bool left) {
    // The new top row has to be there before the step, which brings it down with the others.
    generateBranches(SteppingColumn::ROW_COUNT);
    trees.stepDown([this](Sprite& trunk) {
        Sprite* branch = getTagged(trunk, BRANCH_TAG);
        if (!branch) return;
        // Into the pool first, because `removeFromParent` gives up the trunk's hold on the branch.
        branchPool.push(branch);
        branch->removeFromParent();
    });

    // After `stepDown`, row 0 is the row that the squirrel lands on, even while the column still
    // moves.
    const Sprite* next = trees.findRow(0);
    const auto land = [this, left, branchLeft = isLeft(*next)] { jumpEnd(left, branchLeft); };
    // On its own side the squirrel has nowhere to fly, so the landing is judged at once, and a
    // wrong tap falls at once. Otherwise it is judged when the flight across ends.
    if (left == isLeft(*squirrel)) {
        land();
    } else {
        const Vec2 across{next->getPosition().x + getSide(left).squirrelX,
                          squirrel->getPosition().y};
        squirrel->runAction(
            act::sequence({act::moveTo(SteppingColumn::STEP_DURATION, across), act::call(land)}));
        squirrel->setName(getSide(left).name);
    }
    playSound(JUMP_SOUND);
}

void Ladder::jumpEnd(bool left, bool branchLeft) {
    constexpr int POINTS = 5;
    // The time may run out during the flight across; the landing then neither scores nor falls.
    if (finished) return;
    if (left != branchLeft) return fall();
    playSound(BITE_SOUND);
    // The coins are score / 50 * 10 in whole numbers, so nine landings (45 points) earn none and
    // the tenth earns 10.
    addScore(POINTS);
    playScoreParticle(squirrel->getWorldPosition());
    squirrel->setFlippedX(!branchLeft);
    hideFruit(*trees.findRow(0));
}

void Ladder::fall() {
    constexpr float FALL_SECONDS = 0.2f;
    constexpr float POPUP_DELAY = 0.4f;
    playSound(LOSE_SOUND);
    // The result is stored before the animation, so it does not depend on the squirrel's actions
    // finishing.
    gameOver();
    // The anchor is at the squirrel's feet, so at minus its height its top edge is level with the
    // layer's zero.
    const Vec2 outOfSight{squirrel->getPosition().x, -squirrel->getContentSize().height};
    squirrel->runAction(act::sequence({act::moveTo(FALL_SECONDS, outOfSight), act::hide(),
                                       act::after(POPUP_DELAY, [this] { popupFinishLayer(); })}));
}

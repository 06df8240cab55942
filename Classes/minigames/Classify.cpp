/*
 * Runs a sorting game in which a swipe is judged against the lowest item of a column. A correct
 * one scores, takes the item off the queue, refills the column from above and shrinks the item
 * into its box, after which the armature goes to a pool for reuse. A kind is an index into the
 * shuffled `UNIFORM_NAMES`, and the name ties an item to its box and so to the direction wanted.
 * The shuffle therefore has to come before boxes and items are made.
 */
#include "Classes/minigames/Classify.h"

#include <algorithm>
#include <array>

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

constexpr const char* CORRECT_SOUND = "MiniGames/Sounds/Sort/correct.mp3";
constexpr const char* WRONG_SOUND = "MiniGames/Sounds/Sort/wrong.mp3";
constexpr int KIND_COUNT = 4;
constexpr int ROW_COUNT = 4;
constexpr float COLUMN_X = 320;
constexpr float ROW_HEIGHT = 200;
constexpr float MOVE_SECONDS = 0.2f;

struct BoxPlace {
    Vec2 direction;  ///< In which the finger has to go.
    Vec2 anchor;
    float y;
    int sortsToOpen;
};

// The order here is the order of opening. The first two boxes are open from the start; the third
// opens after 6 sorts at the earliest, the fourth after 13.
constexpr BoxPlace BOX_PLACES[KIND_COUNT] = {{{-1, -1}, anchor::BOTTOM_RIGHT, 150, 0},
                                             {{1, -1}, anchor::BOTTOM_LEFT, 150, 0},
                                             {{-1, 1}, anchor::BOTTOM_RIGHT, 350, 6},
                                             {{1, 1}, anchor::BOTTOM_LEFT, 350, 13}};

/// Each play shuffles the order that the last one left.
std::array<const char*, KIND_COUNT> UNIFORM_NAMES = {"Feeder", "Plane", "Teat", "ToyBell"};

void shuffleKinds() {
    for (int swaps = 0; swaps < 2; ++swaps) {
        const int a = BQUtility::getRandNum(KIND_COUNT - 1);
        const int b = BQUtility::getRandNum(KIND_COUNT - 1);
        // Equal indices swap a name with itself, so a play may keep the last order.
        std::swap(UNIFORM_NAMES[a], UNIFORM_NAMES[b]);
    }
}

void place(Node* node, float x, float y) {
    _G_SetPosition(node, x, y, BORDER_DESIGN, BORDER_BOTTOM);
}

void shake(Armature& item) {
    item.play(item.getName() + "_shake");
}

}  // namespace

const ScreenFiles CLASSIFY_FILES{
    .pictures = {"MiniGames/Classify/Classify_BJ.jpg"},
    .sheets = {{"MiniGames/Classify/images.plist", "MiniGames/Classify/images.png"}},
    .rigs = {"MiniGames/Classify/Classify.ExportJson"},
    .sounds = {CORRECT_SOUND, WRONG_SOUND}};

bool Classify::init() {
    if (!initWithUI("", true)) return false;
    useFiles(CLASSIFY_FILES);
    setBackground("MiniGames/Classify/Classify_BJ.jpg");
    shuffleKinds();
    if (!initBoxes()) return false;
    for (int row = 0; row < ROW_COUNT; ++row) {
        if (!generateGear(row)) return false;
    }
    setTouchEnable();
    return true;
}

bool Classify::initBoxes() {
    constexpr float GAP = 90;
    constexpr float MARK_Y = 186.5f;
    constexpr int MARK_Z = 100;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        Sprite* box = Sprite::createWithFrameName(format("Box_%s.png", UNIFORM_NAMES[kind]));
        if (!box) return false;
        box->setAnchor(BOX_PLACES[kind].anchor);
        // The left boxes end at 320 - 90 = 230 and the right ones begin at 410, as their anchors
        // are on the inner edges.
        place(box, COLUMN_X + GAP * BOX_PLACES[kind].direction.x, BOX_PLACES[kind].y);
        box->setName(UNIFORM_NAMES[kind]);
        // Closed boxes are made too, but hidden, so that `boxes` can be indexed by kind from the
        // start.
        box->setVisible(kind < kindCount);
        addToContentLayer(box);
        boxes.emplace_back(box);
    }
    if (Sprite* mark = Sprite::createWithFrameName("Checked.png")) {
        mark->setAnchor(anchor::BOTTOM);
        place(mark, COLUMN_X, MARK_Y);
        addToContentLayer(mark, MARK_Z);
    }
    return true;
}

bool Classify::generateGear(int row) {
    constexpr float LOWEST_Y = 297;
    constexpr int Z = 50;
    Armature* item = itemPool.get();
    if (!item) item = Armature::create("Classify");
    if (!item) return false;
    // The queue takes its reference before the pool gives the item up.
    items.emplace_back(item);
    itemPool.pop();
    addToContentLayer(item, Z);
    place(item, COLUMN_X, LOWEST_Y + ROW_HEIGHT * row);

    const int kind = BQUtility::getRandNum(kindCount - 1);
    kindsSeen |= 1 << kind;
    item->setName(UNIFORM_NAMES[kind]);
    shake(*item);
    // Playing the shake and pausing it at once leaves the item at rest in the look of its kind.
    item->pauseMovement();
    return true;
}

void Classify::setTouchEnable() {
    constexpr float LEAST_SIDEWAYS = 10;
    listenWhilePlaying(*this, [this](Touch&) {
        swipeHandled = false;
        return true;
    });
    touchListener->onMoved = [this](Touch& touch) {
        const Vec2 swipe = touch.getStartLocation() - touch.getLocation();
        // The flag is set only once the move is wide enough, and then a touch is judged no more,
        // whether it was right or wrong.
        if (std::abs(swipe.x) > LEAST_SIDEWAYS && !std::exchange(swipeHandled, true))
            isRightDirection(swipe);
    };
}

bool Classify::isRightDirection(Vec2 swipe) {
    constexpr int POINTS = 5;
    Armature* item = items.front();
    const auto box = std::ranges::find(boxes, item->getName(), &Node::getName);
    const Vec2 wanted = BOX_PLACES[box - boxes.begin()].direction;
    // The swipe is start less end, so a match has the opposite sign on both axes. From {300, 400}
    // to {250, 370} it is {50, 30}, which fits the direction {-1, -1}. A purely horizontal swipe
    // has y 0 and counts as wrong.
    if (swipe.x * wanted.x >= 0 || swipe.y * wanted.y >= 0) {
        shake(*item);
        playSound(WRONG_SOUND);
        return false;
    }
    const Vec2 boxCenter = (*box)->getBoundingBox().center();
    addScore(POINTS);
    playScoreParticle(boxCenter);
    playSound(CORRECT_SOUND);
    // It leaves the queue first, so that `moveDown` shifts only the items that stay.
    items.pop_front();
    moveDown();
    putAway(item, boxCenter);
    return true;
}

void Classify::putAway(Armature* item, Vec2 boxCenter) {
    const auto recycle = [this, item] {
        itemPool.push(item);
        item->removeFromParent();
        item->setName("");
        // The shrinking ended at scale 0, and `generateGear` does not set the scale, so a reused
        // item would be invisible without this.
        item->setScale(1);
    };
    // What is left of its way down would carry it past the box.
    item->stopAllActions();
    item->runAction(act::sequence(
        {act::together({act::moveTo(MOVE_SECONDS, boxCenter), act::scaleTo(MOVE_SECONDS, 0)}),
         act::call(recycle)}));
}

void Classify::moveDown() {
    // The new item starts one row above the top, at 297 + 4 * 200 = 1097. It must be in the queue
    // before the loop, which brings it down to 897 with the others.
    generateGear(ROW_COUNT);
    for (Armature* item : items) item->runAction(act::moveBy(MOVE_SECONDS, {0, -ROW_HEIGHT}));
    ++sortedCount;
    openNextBox();
}

void Classify::openNextBox() {
    // With two open kinds the full mask is (1 << 2) - 1 = 3, with three it is 7. A box thus waits
    // for its number of sorts and until each open kind has entered the column.
    const bool allKindsSeen = kindsSeen == (1 << kindCount) - 1;
    if (kindCount == KIND_COUNT || !allKindsSeen) return;
    if (sortedCount >= BOX_PLACES[kindCount].sortsToOpen) boxes[kindCount++]->setVisible(true);
}

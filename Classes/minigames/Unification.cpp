/*
 * Fills a square grid with items of two kinds drawn at random and waits until the count of one
 * kind falls to zero. A touch leads to flipGrid(), directly or, for a gift, through touchGear(); a
 * flip changes the picture and the tag at once, but the counts when its animation ends. The flip
 * that empties a kind calls next(), which scores, resets the counts and, after a pause, builds
 * another grid with initMaterials(), splitCell() and growGrid(). Touches are ignored from next()
 * until that grid has grown.
 */
#include "Classes/minigames/Unification.h"

#include <algorithm>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/core/Log.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr const char* TAP_SOUND = "MiniGames/Sounds/Tap/correct.mp3";
/// Of the frame around the grid, by level.
constexpr Size CELL_SIZE[] = {{237, 239}, {335, 336}, {433, 434}, {536, 536}};
constexpr const char* Materials_Name[] = {"ball",   "u_car", "u_duck", "u_feeder",
                                          "nipple", "Plane", "ring",   "hobbyhorse"};
constexpr float HALF_FLIP_SECONDS = 0.1f;

/// Without its picture it is still there, and counts.
Sprite* createSprite(SpriteFrame* frame, int tag = Node::NO_TAG) {
    Sprite* sprite = Sprite::create();
    sprite->setFrame(frame);
    sprite->setTag(tag);
    return sprite;
}

void addCentred(Node& parent, Node* child) {
    child->setPosition(_G_GetCenterOfNode(&parent));
    parent.addChild(child);
}

void flash(Sprite& item) {
    Sprite* effect = createSprite(frames().get("Effect.png"));
    addCentred(item, effect);
    effect->setOpacity(0);
    effect->runAction(act::sequence(
        {act::fadeIn(HALF_FLIP_SECONDS), act::fadeOut(HALF_FLIP_SECONDS), act::removeSelf()}));
}

}  // namespace

const ScreenFiles UNIFICATION_FILES{
    .pictures = {"MiniGames/Unification/Unify_BJ.jpg", "MiniGames/Unification/Case2_2.png"},
    .sheets = {{"MiniGames/Unification/images.plist", "MiniGames/Unification/images.png"}},
    .sounds = {TAP_SOUND}};

bool Unification::init() {
    if (!initWithUI("", true)) return false;
    useFiles(UNIFICATION_FILES);
    setBackground("MiniGames/Unification/Unify_BJ.jpg");
    if (!initCase()) return false;
    initMaterials();
    splitCell();
    setTouchEnable();
    return true;
}

bool Unification::initCase() {
    constexpr Rect STRETCHED{{20, 20}, {197, 199}};
    constexpr Vec2 GRID_FROM_CENTER{-2.5f, 3};
    constexpr int GRID_Z = 50;
    caseSprite = NineSliceSprite::create("MiniGames/Unification/Case2_2.png", STRETCHED);
    if (!caseSprite) return false;
    caseSprite->setPosition(_G_GetDesignCenter());
    addToContentLayer(caseSprite);

    gridLayer = ColorLayer::create(CLEAR);
    gridLayer->setPlacedByAnchor(true);
    gridLayer->setAnchor(anchor::MIDDLE);
    gridLayer->setPosition(_G_GetDesignCenter() + GRID_FROM_CENTER);
    addToContentLayer(gridLayer, GRID_Z);
    return true;
}

void Unification::initMaterials() {
    const auto draw = [] { return BQUtility::getRandNum(std::ssize(Materials_Name) - 1); };
    const int a = draw();
    // The kinds must differ, or the two would look alike in the grid. The redraw can end only
    // because the list has more than one name.
    int b = draw();
    while (b == a) b = draw();
    materialA.name = Materials_Name[a];
    materialB.name = Materials_Name[b];
    for (Material* material : {&materialA, &materialB})
        material->frame = frames().get(material->name + ".png");
    log("A:%s", materialA.name.c_str());
    log("B:%s", materialB.name.c_str());
}

void Unification::splitCell() {
    constexpr float CASE_BORDERS = 20;
    constexpr Vec2 MARGIN{3, 3};
    const Size size = CELL_SIZE[gridLevel];
    caseSprite->setContentSize(size);
    gridLayer->removeAllChildren();
    gridLayer->setContentSize({size.width - CASE_BORDERS, size.height - CASE_BORDERS});

    const int side = gridLevel + 2;
    // No index equals -1, so the first level has no special cell.
    const int special = gridLevel > 0 ? BQUtility::getRandNum(side * side - 1) : -1;
    // At level 0 the layer is 217 by 219, so the two cells a side lie (219 - 6) / 2 = 106.5 apart
    // and the first centre is at 56.25.
    const float spacing = (gridLayer->getContentSize().height - 2 * MARGIN.y) / side;
    for (int index = 0; index < side * side; ++index) {
        const int column = index / side;
        const int row = index % side;
        const bool isRed = BQUtility::isOddNumber(column + row);
        Sprite* cell = createSprite(frames().get(isRed ? "Red_grid.png" : "purple_grid.png"));
        cell->setPosition(MARGIN + Vec2{column + 0.5f, row + 0.5f} * spacing);
        gridLayer->addChild(cell);
        addCentred(*cell, materialSprites.emplace_back(createItem(index, index == special)));
    }
}

// Raises the count of the kind it places, so both counts must be zero before a grid is filled; a
// gift belongs to neither kind and is not counted. Ice needs a draw of 2 and so cannot come before
// level 2. A special cell whose draw is neither 1 nor 2 gets an ordinary item.
Sprite* Unification::createItem(int cell, bool special) {
    constexpr int GIFT_DRAW = 1;
    constexpr int ICE_DRAW = 2;
    const int draw = special ? BQUtility::getRandNum(gridLevel) : 0;
    if (draw == GIFT_DRAW) return createSprite(frames().get("gift.png"), GIFT);
    if (draw == ICE_DRAW) {
        Material& frozen = BQUtility::isOddNumber(cell) ? materialA : materialB;
        // Ice counts for its kind but never flips, so this count cannot get back to zero and only
        // the other kind can be cleared away.
        ++frozen.count;
        return createSprite(frames().get(frozen.name + "_ice.png"), ICE);
    }
    // Every third is an A and the first of the others a B, so no grid starts out solved.
    const bool isA =
        cell % 3 == 0 || materialB.count / 2.0 > BQUtility::getRandNum(materialB.count);
    Material& material = isA ? materialA : materialB;
    ++material.count;
    return createSprite(material.frame, material.tag);
}

void Unification::growGrid() {
    constexpr float SECONDS = 0.2f;
    for (Node* node : std::initializer_list<Node*>{gridLayer, caseSprite}) {
        node->setScale(0);
        node->runAction(
            act::sequence({act::scaleTo(SECONDS, 1), act::call([this] { touchEnabled = true; })}));
    }
}

void Unification::setTouchEnable() {
    listenWhilePlaying(*gridLayer, [this](Touch& touch) {
        const auto item = std::ranges::find_if(materialSprites, [&](const Sprite* candidate) {
            return candidate->containsWorldPoint(touch.getLocation());
        });
        if (!touchEnabled || item == materialSprites.end()) return false;
        if ((*item)->getTag() == GIFT)
            touchGear();
        else if ((*item)->getTag() != ICE)
            flipGrid(*item);
        // A tap on ice, or on an item that is still turning, changes nothing but plays the sound
        // and takes the touch.
        playSound(TAP_SOUND);
        return true;
    });
}

void Unification::touchGear() {
    // The kind is settled before the first flip, and a tie goes to B. The flips change tags at
    // once but counts only later, so next() cannot clear the list during this loop.
    const Item rarer = materialA.count < materialB.count ? KIND_A : KIND_B;
    for (Sprite* item : materialSprites) {
        if (item->getTag() == rarer) flipGrid(item);
    }
}

void Unification::flipGrid(Sprite* item) {
    constexpr float SWOLLEN_SCALE = 1.2f;
    if (item->hasActions()) return;
    Material* from = &materialA;
    Material* to = &materialB;
    if (item->getTag() == KIND_B) std::swap(from, to);
    item->setFrame(to->frame);
    item->setTag(to->tag);
    flash(*item);

    // Runs 0.2 seconds after the tag has changed. next() advances gridIndex, but the old items
    // stay in the grid layer until splitCell(), so a turn can still end in between; counting it
    // would spoil the counts that were just set to zero.
    const auto count = [this, from, to, grid = gridIndex] {
        // Its grid was solved while it turned.
        if (grid != gridIndex) return;
        ++to->count;
        if (--from->count == 0) next();
    };
    item->runAction(act::sequence({act::scaleTo(HALF_FLIP_SECONDS, SWOLLEN_SCALE),
                                   act::scaleTo(HALF_FLIP_SECONDS, 1), act::call(count)}));
}

void Unification::next() {
    constexpr int POINTS = 10;
    constexpr int GRIDS_PER_LEVEL = 3;
    constexpr float NEXT_GRID_DELAY = 0.2f;
    if (finished) return;
    touchEnabled = false;
    addScore(POINTS);
    // Worked out before gridIndex goes up: solving grid 3 gives 3 / 3 = 1 for grid 4. So grids 1
    // to 3 have level 0, 4 to 6 level 1, 7 to 9 level 2, and all later ones level 3.
    gridLevel = std::min<int>(gridIndex / GRIDS_PER_LEVEL, std::ssize(CELL_SIZE) - 1);
    ++gridIndex;
    materialA.count = materialB.count = 0;
    materialSprites.clear();
    playScoreParticle(VisibleRect::center());
    runAction(act::after(NEXT_GRID_DELAY, [this] {
        initMaterials();
        splitCell();
        growGrid();
    }));
}

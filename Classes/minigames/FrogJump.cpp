/*
 * Runs a jumping game on rows of leaves. A touch on the next row's leaf scores, adds a row on top
 * and steps the column down, while the frog itself shifts only sideways; a touch beside the leaves
 * ends the game. During the step `frogJumping` stands in for `frog`, until `jumpEnd` swaps them
 * back. A bell is a child picture of its leaf, and the leaf's name tells what it is worth.
 */
#include "Classes/minigames/FrogJump.h"

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/minigames/Bells.h"
#include "engine/actions/Actions.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/core/Text.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr const char* SPLASH_SOUND = "MiniGames/Sounds/Frog/jumpwater.mp3";
constexpr const char* FALL_ANIMATION = "Frog_Fall_Anim";
constexpr const char* BELL_FRAMES[] = {"FJ_Bell1.png", "FJ_Bell2.png", "FJ_Bell3.png"};
constexpr int POINTS_PER_JUMP = 5;
constexpr int CENTER_COLUMN = 2;

// Columns 0 and 1 lie against the left and right edges, 2 in the middle. With a width of 640 and
// leaves of 200 the centers are 100, 540 and 320.
float getColumnX(int column, float leafWidth) {
    const float width = AdapterScreen::getInstance()->designSize.width;
    const float middles[] = {leafWidth / 2, width - leafWidth / 2, width / 2};
    return middles[column];
}

void addBell(Sprite& leaf) {
    const char* frame = BELL_FRAMES[BQUtility::getRandNum(1, 3) - 1];
    Sprite* bell = Sprite::createWithFrameName(frame);
    if (!bell) return;
    bell->setPosition(_G_GetCenterOfNode(&leaf));
    leaf.addChild(bell);
    // `jumpOnto` looks the bell's seconds up by this name. It is set last, so a bell without a
    // picture gives no time.
    leaf.setName(frame);
}

void cacheFallAnimation() {
    constexpr int FRAME_COUNT = 4;
    constexpr float FRAME_SECONDS = 0.1f;
    // The cache is shared, so an animation that is already there is kept.
    if (animations().find(FALL_ANIMATION)) return;
    std::vector<SpriteFrame*> pictures;
    for (int number = 1; number <= FRAME_COUNT; ++number)
        pictures.push_back(frames().get(format("frogfall_%d.png", number)));
    animations().add(FALL_ANIMATION, FrameAnimation::create(pictures, FRAME_SECONDS));
}

}  // namespace

const ScreenFiles FROGJUMP_FILES{
    .pictures = {"MiniGames/FrogJump/frog_bg.jpg", GAIN_FONT_PAGE},
    .sheets = {{"MiniGames/FrogJump/frog_images.plist", "MiniGames/FrogJump/frog_images.png"}},
    .sounds = {JUMP_SOUND, SPLASH_SOUND, BELL_SOUND}};

FrogJump::~FrogJump() {
    if (releaseResources) animations().remove(FALL_ANIMATION);
}

bool FrogJump::init() {
    constexpr int CENTRED_ROWS = 2;
    if (!initWithUI("", true)) return false;
    useFiles(FROGJUMP_FILES);
    setBackground("MiniGames/FrogJump/frog_bg.jpg");
    for (int row = 0; row < SteppingColumn::ROW_COUNT; ++row) {
        // The two lowest rows are centered, which makes the first jump go straight ahead.
        if (!generateLeaves(row, row < CENTRED_ROWS, NO_COLUMN)) return false;
    }
    // The frog is set on the leaf of row 0, so the leaves have to exist by now.
    if (!initModel()) return false;
    setTouchEnable();
    timeLabel.prepare(*uiLayer);
    return true;
}

bool FrogJump::generateLeaves(int row, bool centred, int avoid) {
    constexpr float LOWEST_Y = 120;
    constexpr int JUMPS_PER_BELL = 30;
    int column = BQUtility::getRandNum(2);
    while (column == avoid) column = BQUtility::getRandNum(2);
    Sprite* leaf = leaves.add(*contentLayer, row);
    if (!leaf) return false;
    _G_SetPosition(leaf, getColumnX(centred ? CENTER_COLUMN : column, leaf->getContentSize().width),
                   LOWEST_Y + leaves.getRowHeight(*leaf) * row, BORDER_DESIGN, BORDER_DESIGN);

    // With `avoid` set, this is the second leaf of a row and carries the bell. A plain row gets
    // one after every 30 jumps: at 150 points, 150 / 5 % 30 is 0, and the call repeats for the
    // same row with the first leaf's column barred. That inner call takes the first branch, so it
    // goes no deeper.
    if (avoid != NO_COLUMN)
        addBell(*leaf);
    else if (score > 0 && score / POINTS_PER_JUMP % JUMPS_PER_BELL == 0)
        generateLeaves(row, false, column);
    return true;
}

bool FrogJump::initModel() {
    constexpr int Z = 50;
    frog = Sprite::createWithFrameName("u_frog_1.png");
    frogJumping = Sprite::createWithFrameName("u_frog_2.png");
    if (!frog || !frogJumping) return false;
    frog->setPosition(leaves.findRow(0)->getBoundingBox().center());
    addToContentLayer(frog, Z);
    frogJumping->setAnchor(anchor::BOTTOM);
    frogJumping->setVisible(false);
    addToContentLayer(frogJumping, Z);
    cacheFallAnimation();
    return true;
}

void FrogJump::setTouchEnable() {
    listenWhilePlaying(*contentLayer, [this](Touch& touch) {
        // Touches are refused while the column steps, so a tap at moving leaves counts neither as
        // a jump nor as a fall.
        if (leaves.isJumping()) return false;
        for (Sprite* leaf : leaves.getPieces()) {
            if (!leaf->containsWorldPoint(touch.getLocation())) continue;
            // Only the leaf tagged 1 can be jumped to; a touch on another one is accepted but does
            // nothing.
            if (leaf->getTag() == 1) jumpOnto(*leaf);
            return true;
        }
        fallIn(touch.getLocation());
        return false;
    });
}

void FrogJump::jumpOnto(Sprite& leaf) {
    if (const std::optional<int> seconds = getBellSeconds(BELL_FRAMES, leaf.getName())) {
        addTime(*seconds);
        showTimeLable(format("+%d", *seconds));
    }
    leaf.removeAllChildren();
    moveDownward(leaf.getPosition());
}

void FrogJump::moveDownward(Vec2 target) {
    playSound(JUMP_SOUND);
    // The score goes up before the new row is made, because `generateLeaves` counts the jumps from
    // it.
    addScore(POINTS_PER_JUMP);
    generateLeaves(SteppingColumn::ROW_COUNT, false, NO_COLUMN);
    leaves.stepDown(&Sprite::removeAllChildren, [this] { jumpEnd(); });

    frogJumping->setVisible(true);
    frogJumping->setPosition(frog->getPosition());
    frog->setVisible(false);
    // Only the leaf's x is taken over: the leaf comes down to the frog's height by itself.
    frog->setPosition({target.x, frog->getPosition().y});
    frogJumping->runAction(act::moveTo(SteppingColumn::STEP_DURATION, frog->getPosition()));
}

void FrogJump::jumpEnd() {
    frog->setVisible(true);
    frogJumping->stopAllActions();
    frogJumping->setVisible(false);
    playScoreParticle(frog->getWorldBox().at(anchor::BOTTOM));
}

void FrogJump::fallIn(Vec2 point) {
    constexpr float POPUP_DELAY = 0.4f;
    frog->setPosition(point);
    playSound(SPLASH_SOUND);
    // Four pictures of 0.1 s and the delay of 0.4 s put the popup 0.8 s after the splash, whereas
    // `gameOver` is called at once.
    frog->runAction(act::sequence({act::animate(animations().find(FALL_ANIMATION)), act::hide(),
                                   act::after(POPUP_DELAY, [this] { popupFinishLayer(); })}));
    gameOver();
}

void FrogJump::showTimeLable(const std::string& text) {
    timeLabel.show(*uiLayer, text, VisibleRect::center());
    playSound(BELL_SOUND);
}

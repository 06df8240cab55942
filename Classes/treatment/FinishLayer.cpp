/*
 * Builds the reward popup, plays its count-up and pays the coins. `init` adds up the rewards and
 * queues the marks of the done slots. From `onEnter` on, a chain of callbacks takes one mark at a
 * time: it grows, its coin flies to the bar, the bar fills, and the next mark follows. The buttons
 * stay disabled until the queue is empty. What is paid comes from the sums made in `init`, not
 * from the animation. A pool shared by all popups gathers the payments for the tip.
 */
#include "Classes/treatment/FinishLayer.h"

#include <algorithm>
#include <climits>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/NodeHelper.h"
#include "Classes/app/Notifications.h"
#include "Classes/app/Progress.h"
#include "Classes/app/Screens.h"
#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/libs/kfr_extends/BQArmature.h"
#include "Classes/treatment/Particles.h"
#include "Classes/treatment/ToolSlots.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"

using namespace vx;
using namespaceBQ::BQArmature;

namespace {

// The rigs that `showTip` needs. `init` loads them and the destructor removes them, so the panel
// has to be opened while a popup exists.
constexpr const char* TIP_RIG_FILES[] = {"Levels/Animation_btn_get/Animation_btn_get.ExportJson",
                                         "Levels/Animation_Tips/Animation_Tips.ExportJson"};
constexpr const char* COMPLETE_SOUND = "Sounds/Public/complete.mp3";

// Grows with each `saveAndSkip` and outlives the popup, until `resetTip` clears it.
int s_tipCoinPool = 0;

/// The sum stops at the limits of an int.
void addTo(int& sum, int coins) {
    // The sum is made in 64 bits, where two ints cannot overflow, and then cut: INT_MAX plus 1
    // stays INT_MAX.
    sum = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{sum} + coins, INT_MIN, INT_MAX));
}

// Posts after adding, so that whoever redraws the coins reads the new number.
void pay(int coins) {
    Progress::addCoins(coins);
    notifications().post(REFREASH_UI);
}

}  // namespace

bool FinishLayer::init(CustomLevelLayer* level) {
    if (!initWithFC(LAYOUT, DEFAULT_COLOR)) return false;
    for (const char* file : TIP_RIG_FILES) rigs().load(file);
    // Has to be set before the slots, which read the level through it.
    rewardedLevel = level;
    rewardBox = findUIChildByName("box_l");
    if (!rewardBox) return false;
    const int slots = fillToolSlots(*this, "rewards", *level);
    for (int slot = 1; slot <= slots; ++slot) initSlot(slot);
    if (!initCoin() || !initProgress()) return false;

    Widget* closeButton = findUIChildByName("btn_close");
    // A finished level has nothing to go back to, so only a running one can be resumed from here.
    if (closeButton && level->isGameFinish()) closeButton->setVisible(false);
    // `playCoinAnim` enables the buttons again after the last mark.
    rootWidget->setEnabled(false);
    // The box will grow from its middle. It shrinks only now because `initProgress` has just
    // measured a position on the screen, at full size.
    rewardBox->setAnchor(anchor::MIDDLE);
    rewardBox->setScale(0);
    return true;
}

FinishLayer::~FinishLayer() {
    for (const char* file : TIP_RIG_FILES) rigs().remove(file);
}

// Slots count from 1 and tools from 0. Each slot adds to the total, but only the first
// `getDoneToolCount()` slots add to what is earned: with rewards of 10, 20 and 30 and two tools
// done, the total is 60 and 30 are earned.
void FinishLayer::initSlot(int slot) {
    const std::string text =
        CustomLevelLayer::getCoinOfToolNum(rewardedLevel->getSceneIndex(), slot - 1);
    const int reward = toInt(text);
    addTo(totalCoins, reward);
    if (auto* label = findUIChildByName<BitmapTextWidget>(format("text_rewards_%d", slot)))
        label->setText(text);

    Widget* mark = findDoneMark(*this, slot);
    if (!mark) return;
    if (slot > rewardedLevel->getDoneToolCount()) return mark->setVisible(false);
    // Hidden by its scale until `playCoinAnim` lets it grow.
    mark->setScale(0);
    mark->setTag(reward);
    doneMarks.emplace_back(mark);
    addTo(earnedCoins, reward);
}

// One sprite serves for every flight, and waits off the screen for the first. Its particles are
// its children and follow it.
bool FinishLayer::initCoin() {
    constexpr int COIN_Z = 101;
    constexpr Vec2 OFF_SCREEN{-100, -100};
    coinSprite = Sprite::create("Levels/coins.png");
    if (!coinSprite) return false;
    coinSprite->setAnchor(anchor::RIGHT);
    coinSprite->setPosition(OFF_SCREEN);
    addChild(coinSprite, COIN_Z);
    return addParticles("Levels/particles/coins.plist", *coinSprite,
                        _G_GetCenterOfNode(coinSprite)) != nullptr;
}

bool FinishLayer::initProgress() {
    constexpr Vec2 TARGET_OFFSET{-100, 90};
    numberText = findUIChildByName<BitmapTextWidget>("number");
    progressBar = findUIChildByName<LoadingBar>("progress_middle");
    const Widget* bottom = findUIChildByName("progress_bottom");
    if (!numberText || !progressBar || !bottom) return false;
    showCollectedCoins();
    progressBar->setPercent(0);
    coinTarget = bottom->getWorldPosition() + TARGET_OFFSET;
    return true;
}

void FinishLayer::showCollectedCoins() {
    numberText->setText(format("%d/%d", collectedCoins, totalCoins));
}

void FinishLayer::onEnter() {
    CoverLayer::onEnter();
    playEnterAnim();
}

void FinishLayer::playEnterAnim() {
    // If the popup enters again, the count-up does not start over.
    if (std::exchange(enterAnimPlayed, true)) return;
    playParticles();
    rewardBox->runAction(act::sequence(
        {act::scaleTo(1.0f, 1.0f, Ease::SineOut), act::call([this] { playCoinAnim(); })}));
    playSound(COMPLETE_SOUND);
}

void FinishLayer::playParticles() {
    constexpr Vec2 PLACES[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}, anchor::MIDDLE};
    if (earnedCoins <= 0) return;
    const Rect box{rewardBox->getWorldPosition(), rewardBox->getContentSize()};
    int number = 0;
    // The files are numbered in the order of `PLACES`, so both have to change together.
    for (const Vec2 place : PLACES)
        addParticles(format("Levels/particles/celebration_%d.plist", ++number), *this,
                     box.at(place));
}

// `playLoadingBarAnim` calls this again when the bar has filled, which makes the two a loop over
// `doneMarks`.
void FinishLayer::playCoinAnim() {
    constexpr Vec2 START_OFFSET{-20, -5};
    if (doneMarks.empty()) return rootWidget->setEnabled(true);
    // Keeps the mark alive after it has left the queue.
    const RefPtr<Widget> mark = doneMarks.front();
    doneMarks.pop_front();
    // The tag carries the reward through the flight to `playLoadingBarAnim`.
    coinSprite->setTag(mark->getTag());
    const auto fly = [this, start = mark->getWorldPosition() + START_OFFSET] {
        playSound("Sounds/Public/coinend.mp3");
        coinSprite->setVisible(true);
        coinSprite->setPosition(start);
        coinSprite->runAction(act::sequence({act::moveTo(0.2f, coinTarget), act::call([this] {
                                                 playLoadingBarAnim(coinSprite);
                                             })}));
    };
    mark->runAction(act::sequence({act::scaleTo(0.4f, 1.0f, Ease::SineOut), act::call(fly)}));
}

void FinishLayer::playLoadingBarAnim(Node* node) {
    constexpr int FILL_TAG = 1024;
    constexpr float FILL_INTERVAL = 0.01f;
    constexpr float FILL_PERCENT = 4.5f;
    coinSprite->setVisible(false);
    const int reward = node->getTag();
    addTo(collectedCoins, reward);
    // Nothing to fill. This also keeps the division below from a total of 0.
    if (reward <= 0 || totalCoins <= 0) return playCoinAnim();

    // A reward of 15 out of 60 is a quarter of the bar. At 4.5 percent per step and a full bar of
    // 100, that takes six steps, the last one cut to end exactly at the target.
    const float share = static_cast<float>(reward) / totalCoins * LoadingBar::FULL;
    const float target = std::min(progressBar->getPercent() + share, LoadingBar::FULL);
    const auto fill = [this, target] {
        progressBar->setPercent(std::min(progressBar->getPercent() + FILL_PERCENT, target));
        if (progressBar->getPercent() < target) return;
        showCollectedCoins();
        // Without this, the next step would find the bar still at its target and pop another mark.
        stopAction(FILL_TAG);
        playCoinAnim();
    };
    runAction(act::forever(act::after(FILL_INTERVAL, fill)), FILL_TAG);
}

void FinishLayer::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Began) playPopupButtonSound(*sender);
    if (event != TouchEvent::Ended) return;
    if (sender->getName() == "btn_ok") return saveAndSkip();
    if (sender->getName() != "btn_close") return;
    // Closing pays nothing and lets the level go on.
    if (rewardedLevel) rewardedLevel->resumeGame();
    closeCoverLayer(this);
}

void FinishLayer::saveAndSkip() {
    pay(earnedCoins);
    // Remembered for the tip, which is paid on top of these coins.
    addTo(s_tipCoinPool, earnedCoins);
    skipAndClose();
}

void FinishLayer::skipAndClose() {
    if (rewardedLevel) rewardedLevel->skip();
    closeCoverLayer(this);
}

void FinishLayer::resetTip() {
    s_tipCoinPool = 0;
}

void FinishLayer::showTip() {
    constexpr Color SHADE{0, 0, 0, 150};
    constexpr Vec2 STEP_DOWN{0, -50};
    Armature* present = Armature::create("Animation_Tips");
    BQArmature* button = BQArmature::create("Animation_btn_get");
    // Without the level or either rig, no panel opens.
    if (!rewardedLevel || !present || !button) return;
    ColorLayer* panel = ColorLayer::create(SHADE);
    rewardedLevel->addChild(panel, POPUP_Z);
    present->setPosition(VisibleRect::center() + STEP_DOWN);
    button->setPosition(present->getPosition() + STEP_DOWN);
    panel->addChild(present);
    panel->addChild(button);

    present->play("Animation_appear");
    button->play("Animation2_appear");
    // Held at its start and hidden until the present's animation reaches a frame event.
    button->pauseMovement();
    button->setVisible(false);
    present->setFrameCallback([button](const std::string&) {
        button->setVisible(true);
        button->resumeMovement();
        playSound(COMPLETE_SOUND);
    });
    // The panel belongs to the level, and may be there still when the popup has closed.
    button->setTouchEnable([popup = RefPtr(this), panel, button](Touch& touch) {
        // Until the button shows, touches are not taken.
        if (!button->isVisible()) return false;
        if (NodeHelper::isPointInBone(button->getBone("btn_get"), touch.getLocation())) {
            popup->saveTipAndSkip();
            // Comes last, as the panel owns the button whose handler is running.
            panel->removeFromParent();
        }
        return true;
    });
}

void FinishLayer::saveTipAndSkip() {
    // The fraction is dropped: a pool of 50 with a tip of 0.25 pays 12. Clearing the pool right
    // after keeps it from being paid twice.
    pay(static_cast<int>(static_cast<float>(s_tipCoinPool) * WaitingRoomScene::getCurrentTip()));
    resetTip();
    CustomLevelLayer::playGotCoinsAniamtion();
    skipAndClose();
}

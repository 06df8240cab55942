// A treatment's buttons, and the ways in which it ends.

#include "Classes/app/EventHelper.h"
#include "Classes/app/FlyingCoin.h"
#include "Classes/app/HeldFiles.h"
#include "Classes/app/Notifications.h"
#include "Classes/app/Screens.h"
#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/libs/kfr_extends/BQPopups.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/treatment/AchievementLayer.h"
#include "Classes/treatment/CustomLevelLayer.h"
#include "Classes/treatment/FinishLayer.h"
#include "Classes/treatment/ToolSounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"

using namespace vx;
using namespaceBQ::BQPopups;

namespace {

constexpr const char* BACK_QUESTION =
    "Are you sure you want to return to the map? Your current progress will be lost.";
constexpr const char* SKIP_QUESTION =
    "You have not used all of the tools! Are you sure you want to skip current level?";

// Seconds that `setGameFinish` waits before it calls `skip`.
constexpr float DONE_DELAY = 1.0f;
constexpr float SKIP_DELAY = 0.1f;

// The level's index goes along as the event's value.
void sendLevelEvent(EventType type) {
    EventHelper::sendEvent(type, CustomLevelLayer::getCurrentLevelIndex());
}

}  // namespace

// The sound comes with the press and the action with the release. The sender's name picks the
// branch, so the widget that `showDoneButton` renames from "btn_skip" to "btn_done" comes here
// again with another meaning.
void CustomLevelLayer::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Began) playButtonSound();
    if (event != TouchEvent::Ended) return;
    const std::string& button = sender->getName();
    if (button == "btn_map") {
        // The exit event goes out only on a yes, before the scene starts to change.
        confirm(BACK_QUESTION, [this] {
            sendExitEvent();
            CustomLevelLayer::backToMapScene();
        });
    } else if (button == "btn_skip") {
        confirm(SKIP_QUESTION, [this] {
            sendLevelEvent(EVENT_LEVEL_SKIP);
            setGameFinish(true, SKIP_DELAY);
        });
    } else if (button == "btn_done") {
        // Ends the pulse that `showDoneButton` started. It can stop anywhere between 1.0 and 1.2,
        // so the scale is set back by hand.
        sender->stopAllActions();
        sender->setScale(1);
        pauseGame();
        sendLevelEvent(EVENT_LEVEL_SKIP);
        setGameFinish(false, DONE_DELAY);
    } else if (button == "icon_achievement") {
        openPopup(AchievementLayer::create(this));
    } else if (button == "coin_add") {
        addShopLayer(nullptr, -1);
    }
}

const ScreenFiles& CustomLevelLayer::getPopupFiles() {
    static const ScreenFiles files{.texts = {{AchievementLayer::LAYOUT},
                                             {FinishLayer::LAYOUT},
                                             {BQPopups::YES_NO_LAYOUT, {{"text", BACK_QUESTION}}}}};
    return files;
}

// `skip` finds the open popup by this tag.
void CustomLevelLayer::openPopup(Node* popup) {
    addChild(popup, POPUP_Z, POPUP_TAG);
}

// Any answer but "btn_yes" resumes the game. A yes leaves it paused, and `onYes` has to take it
// from there: one caller leaves the level, the other goes to `setGameFinish`, which calls
// `resume`.
void CustomLevelLayer::confirm(const std::string& message, Done onYes) {
    pauseGame();
    BQPopups* popup = BQPopups::create(BQPopups::YES_NO_LAYOUT, [this, onYes](Widget* answer) {
        playButtonSound();
        if (answer->getName() == "btn_yes") return onYes();
        resumeGame();
    });
    if (!popup) return;
    openPopup(popup);
    popup->setMessage(message);
}

void CustomLevelLayer::addShopLayer(BQTool*, int) {
    // The waiting room would replace the mini-games, and leave this level under it for good.
    if (isEnding()) return;
    stage().push(MiniGamesScene::createScene(), SCENE_FADE_SECONDS);
}

// Uses no member and hangs the coin on the running scene, so the flight does not depend on the
// level or on the popup that `saveTipAndSkip` closes right after.
void CustomLevelLayer::playGotCoinsAniamtion() {
    constexpr int COINS_Z = 201;
    playSound("Sounds/Public/coinend.mp3");
    const auto refresh = [] { notifications().post(REFREASH_UI); };
    if (Scene* scene = stage().getRunningScene())
        scene->addChild(FlyingCoin::create(VisibleRect::top(), refresh), COINS_Z);
}

// Only the first call counts. "btn_done" passes false and 1.0: `finished` becomes true, the sound
// plays and `skip` follows a second later. "btn_skip" passes true and 0.1, and gets no sound.
void CustomLevelLayer::setGameFinish(bool skipped, float delay) {
    if (std::exchange(finishRequested, true)) return;
    finished = !skipped;
    resume();
    runAction(act::after(delay, [this] { skip(); }));
    if (finished) playSound(ALL_DONE_SOUND);
}

// A fade that is stopped here never calls its `done`, and its node keeps the opacity it has
// reached.
void CustomLevelLayer::stopWork() {
    interruptUse();
    // The list is emptied first, so nothing that happens during the removals can change the one
    // being walked. Entries are null where a fade has already removed its stepper.
    for (Node* stepper : std::exchange(steppers, {})) {
        if (stepper) stepper->removeFromParent();
    }
    if (toolsLayer) toolsLayer->cleanUp();
}

// Ends play but stays in the scene: work stops, arrows, tools layer and popup go, and neither
// tools nor widgets take input any more. The empty names mean all children.
void CustomLevelLayer::skip() {
    stopWork();
    dismissIndicator("");
    resetToolsLayer("");
    if (Node* popup = getChildByTag(POPUP_TAG)) popup->removeFromParent();
    for (BQTool* tool : toolList) tool->setEnable(false);
    if (rootWidget) rootWidget->setEnabled(false);
}

void CustomLevelLayer::finishGame() {
    pauseGame();
    if (rootWidget) rootWidget->setEnabled(false);
}

// A second call does nothing, so the fade starts once.
void CustomLevelLayer::backToMapScene() {
    if (std::exchange(leaving, true)) return;
    // The level runs on during the fade, without the pictures that go here.
    stopWork();
    // Also cancels a `skip` that `setGameFinish` has scheduled.
    stopAllActions();
    // What the level shows goes with it.
    heldFiles.clear();
    // Has to follow the clearing, as files that are still held are in use.
    releaseUnusedFiles();
    WaitingRoomScene::fadeIn();
}

void CustomLevelLayer::sendExitEvent() {
    sendLevelEvent(EVENT_LEVEL_EXIT);
}

void CustomLevelLayer::sendFinishEvent() {
    sendLevelEvent(EVENT_LEVEL_FINISH);
}

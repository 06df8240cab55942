/*
 * Takes a game's rules from their entrance to the end of a count-down. `init` shrinks the picture
 * and the box to nothing, and `onTransitionEnd` has them grow one after the other; only then are
 * taps let in and the rules spoken. The first accepted tap clears the screen and starts
 * `countDown`, which each picture's action calls again until the steps run out and the layer
 * closes.
 */
#include "Classes/minigames/MiniTipsLayer.h"

#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "engine/actions/Actions.h"
#include "engine/ui/TextWidget.h"

using namespace vx;

namespace {

// Shares its index with `s_miniTipsVoices`, so a game's text and voice must keep the same place in
// both, and the index must lie between 0 and 3.
constexpr const char* s_miniTipsTexts[] = {
    "Watch out! Hit the bad guy and be careful bombs!",
    "You can jump left or right to get the food as fast as possible.",
    "Superman is saving the world! Tap the screen to make the superman fly as far as possible.",
    // One text over two lines.
    ("Keep all the tools in right order.  Sort out the items and make sure they all put into the "
     "right order.")};

constexpr const char* s_miniTipsVoices[] = {
    "Levels/VoiceOver/mini_1.mp3", "Levels/VoiceOver/mini_2.mp3", "Levels/VoiceOver/mini_3.mp3",
    "Levels/VoiceOver/mini_4.mp3"};

struct CountdownStep {
    const char* frame;
    const char* sound;
};

constexpr const char* BEEP = "MiniGames/Sounds/countdown.mp3";
constexpr CountdownStep COUNTDOWN[] = {{"3.png", BEEP},
                                       {"2.png", BEEP},
                                       {"1.png", BEEP},
                                       {"ready.png", "Levels/VoiceOver/ready.mp3"},
                                       {"go.png", "Levels/VoiceOver/go.mp3"}};

}  // namespace

bool MiniTipsLayer::init(int index) {
    constexpr float FONT_SIZE = 28;
    if (!initWithFC("UI/mini_tips.ExportJson", DEFAULT_COLOR)) return false;
    registerSheet(MINI_PUBLIC_SHEET);
    for (const CountdownStep& step : COUNTDOWN) preloadSounds({step.sound});
    if (auto* rules = findUIChildByName<TextWidget>("text_tips")) {
        rules->setFontSize(FONT_SIZE);
        rules->setText(s_miniTipsTexts[index]);
    }
    voicePath = s_miniTipsVoices[index];
    // Decoded ahead rather than kept: the rules of every game played would stay decoded.
    preloadSounds({s_miniTipsVoices[index]});
    // Returns true even while taps are disabled; the flag decides only whether the tap starts the
    // count-down.
    touchListener->onBegan = [this](Touch&) {
        if (tapEnabled) onTap();
        return true;
    };

    boxTips = findUIChildByName("box_tips");
    iconAnimal = findUIChildByName("icon_animal");
    if (!boxTips || !iconAnimal) return false;
    boxTips->setScale(0);
    boxTips->setEnabled(false);
    iconAnimal->setScale(0);
    return true;
}

void MiniTipsLayer::onTransitionEnd() {
    CoverLayer::onTransitionEnd();
    playEnterAnim();
}

void MiniTipsLayer::playEnterAnim() {
    // `exchange` hands back the old flag: false the first time, true at a later transition, which
    // then does not replay the entrance.
    if (std::exchange(enterAnimPlayed, true)) return;
    const auto growThen = [](Node* node, std::function<void()> next) {
        constexpr float SECONDS = 0.2f;
        node->runAction(
            act::sequence({act::scaleTo(SECONDS, 1, Ease::SineOut), act::call(std::move(next))}));
    };
    const auto speak = [this] {
        tapEnabled = true;
        playSound(voicePath);
    };
    playSound(POPUP_OPEN_SOUND);
    // The box waits for the picture, so taps are let in about 0.4 s after the start. The lambda
    // holds copies of `growThen` and `speak` because it runs after this method has returned.
    growThen(iconAnimal, [=, this] { growThen(boxTips, speak); });
}

void MiniTipsLayer::onTap() {
    rootWidget->setVisible(false);
    bgLayer->removeAllChildren();
    // Silences the rules too, which are not heard again unless the game starts afresh.
    AudioHelper::getInstance()->unloadSound(voicePath);
    countDown();
}

void MiniTipsLayer::countDown() {
    constexpr float SHOWN_SECONDS = 0.7f;
    constexpr float FADE_SECONDS = 0.3f;
    static_assert(std::size(COUNTDOWN) == COUNTDOWN_STEPS);
    // Further taps would each start another chain of steps beside the running one.
    tapEnabled = false;
    if (countdownStep == 0) return closeCoverLayer(this);

    // The counter falls while the index rises: 5 picks entry 0, "3.png", and 1 picks entry 4,
    // "go.png". At 0.7 + 0.3 s a step, the layer closes after about five seconds.
    const CountdownStep& step = COUNTDOWN[COUNTDOWN_STEPS - countdownStep--];
    Node* picture = Sprite::createWithFrameName(step.frame);
    // The next step hangs on this one's action, so something has to run it.
    if (!picture) picture = Node::create();
    playSound(step.sound);
    picture->setPosition(VisibleRect::center());
    addToUILayer(picture);
    picture->runAction(act::sequence({act::delay(SHOWN_SECONDS), act::fadeOut(FADE_SECONDS),
                                      act::removeSelf(), act::call([this] { countDown(); })}));
}

/*
 * Runs the title screen: a logo and a play button that animate in, and buttons that lead to the
 * mini games, more games and the privacy page. It is built either at once or behind a loading
 * cover, and both ways meet in commonInit. From there animation callbacks drive it: the end of the
 * logo's appearing unlocks the widgets, and the end of the play button's disappearing opens the
 * waiting room. `busy` keeps taps and the back key from starting a second thing meanwhile.
 */
#include "Classes/clinic/HomeScene.h"

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/EventHelper.h"
#include "Classes/app/Progress.h"
#include "Classes/app/ScreenFiles.h"
#include "Classes/app/Screens.h"
#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/services/AdsManager.h"
#include "Classes/services/HostPages.h"
#include "Classes/services/PWXInternalLibManager.h"
#include "Classes/services/PWXMoreGameButton.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr const char* BACKGROUND = "HomeScene/bg_home.jpg";
constexpr const char* APPEAR = "Animation2_appear";
constexpr const char* DISAPPEAR = "Animation2_disappear";
constexpr int ABOVE_PLAY_BUTTON_Z = 50;
constexpr const char* NAME_VOICE = "Levels/VoiceOver/app_name.mp3";
constexpr const char* PLAY_SOUND = "Sounds/StartPage/play.mp3";
constexpr const char* EXIT_QUESTION = "Are you sure you want to exit the game?";

// The popup text given here is the same EXIT_QUESTION that onAndroidBackKey sets, so that what is
// painted ahead is what gets shown. Change both together.
const ScreenFiles HOME_FILES{
    // With the picture of the play button's sparkle, and of the screens that follow.
    .pictures = {BACKGROUND, "Levels/particles/star.png", "UI/Vexal_Ui0.png"},
    .rigs = {"HomeScene/Animation_logo/Animation_logo.ExportJson",
             "HomeScene/BtnPlayAnimation/BtnPlayAnimation.ExportJson"},
    .sounds = {NAME_VOICE, PLAY_SOUND, BUTTON_SOUND},
    .texts = {{BQPopups::YES_NO_LAYOUT, {{"text", EXIT_QUESTION}}}}};

// Lives as long as the process, not the scene, so coming back to the title does not count as a
// first entry.
bool s_firstHomeEntry = true;

void showMoreGames() {
    PWXMoreGameManager::getInstance()->show(MORE_GAMES_FROM_TITLE);
}

}  // namespace

HomeScene* HomeScene::create(ADS_TYPE ads) {
    return createWith<HomeScene>([ads](HomeScene& home) { return home.initAsync(ads); });
}

// Removes just the two rigs that init and initAsync load; the rest of the table is not dropped
// here.
HomeScene::~HomeScene() {
    for (const std::string& file : HOME_FILES.rigs) rigs().remove(file);
}

// For a screen that comes before this one: `holder` takes the table, then decoding starts in the
// background. No requester and an empty callback mean that nobody waits for it.
void HomeScene::preload(HeldFiles& holder) {
    holder.add(HOME_FILES);
    HOME_FILES.decodeAhead(nullptr, {});
}

// The blocking way in: the rigs are loaded before commonInit, which builds armatures from them by
// name.
bool HomeScene::init() {
    heldFiles.add(HOME_FILES);
    for (const std::string& file : HOME_FILES.rigs) rigs().load(file);
    textures().load(LOADING_PICTURE);
    return commonInit();
}

// The way in behind a cover. It returns true while the rigs may still be loading, and the cover
// runs commonInit once they are in, so the play button and the logo cannot be counted on straight
// after create.
bool HomeScene::initAsync(ADS_TYPE ads) {
    SplashScreen* cover = SplashScreen::create(ads);
    if (!cover) return false;
    heldFiles.add(HOME_FILES);
    cover->coverUntilLoaded(*this, [this] { commonInit(); });
    for (const std::string& file : HOME_FILES.rigs) cover->loadArmatureFileAsync(file);
    textures().load(LOADING_PICTURE);
    return true;
}

bool HomeScene::commonInit() {
    constexpr float SPOKEN_NAME_DELAY = 1.0f;
    if (!initWithFile("UI/home.ExportJson")) return false;
    setBackground(BACKGROUND);
    // Without one of its rigs the screen still works, so that nobody is kept on it.
    addPlayButton();
    if (addLogo()) {
        // The widgets stay locked until the logo has appeared; its movement callback unlocks them
        // and shows the play button. Without a logo that callback never comes, so the button is
        // shown at once and nothing is locked.
        rootWidget->setEnabled(false);
    } else if (playButton) {
        playButton->setVisible(true);
    }
    // Run on every build of the screen; the first-run marker in the settings keeps the coins from
    // being given again.
    initDefaultData();
    playHomeMusic();
    HOME_FILES.prepareAhead();
    runAction(act::after(SPOKEN_NAME_DELAY, [] { playSound(NAME_VOICE); }));
    setBackFunc([this] { return onAndroidBackKey(); });
    addMoreGamesButton();
    return true;
}

void HomeScene::addPlayButton() {
    playButton = BQArmature::create("BtnPlayAnimation");
    if (!playButton) return;
    playButton->setPosition(VisibleRect::center());
    addToContentLayer(playButton);
    // Hidden, yet its appearing already plays. Showing it is left to the logo, or to commonInit
    // when there is none.
    playButton->setVisible(false);
    playButton->play(APPEAR);
    playButton->setMovementCallback([this](MovementEvent event, const std::string& movement) {
        // Every event other than Start counts as an end, whether the movement completes once or
        // comes round in a loop.
        if (event != MovementEvent::Start) onPlayButtonMovementEnd(movement);
    });
    playButton->setTouchEnable([this](Touch& touch) { return onPlayButtonTouch(touch); });
}

bool HomeScene::addLogo() {
    constexpr Vec2 FROM_CENTER{0, -75};
    Armature* logo = Armature::create("Animation_logo");
    if (!logo) return false;
    logo->setPosition(_G_GetDesignCenter() + FROM_CENTER);
    addToContentLayer(logo, ABOVE_PLAY_BUTTON_Z);
    logo->play(APPEAR);
    logo->setMovementCallback([this, logo](MovementEvent event, const std::string& movement) {
        // The floating movement started below reports here too, and the name check keeps it from
        // running this step again.
        if (event != MovementEvent::Complete || movement != APPEAR) return;
        logo->play("Animation2_floating");
        if (playButton) playButton->setVisible(true);
        rootWidget->setEnabled(true);
    });
    return true;
}

void HomeScene::addMoreGamesButton() {
    constexpr float RIGHT_MARGIN = 20;
    constexpr float BOTTOM_MARGIN = 90;
    constexpr int Z = 100;
    PWXMoreGameButton* button = PWXMoreGameButton::create(false);
    const Vec2 half = button->getButtonSize().center();
    // Placed by its middle: with a content width of 960 and a button of 100 by 80, x is 960 - 20 -
    // 50 = 890 and y is 90 + 40 = 130.
    button->setPosition({getContentSize().width - RIGHT_MARGIN - half.x, BOTTOM_MARGIN + half.y});
    button->setClickCall([](PWXMoreGameButton*) { showMoreGames(); });
    addToUILayer(button, Z);
}

void HomeScene::initDefaultData() {
    Progress::applyFirstRunDefaults();
}

void HomeScene::onEnter() {
    BQWidgetLayer::onEnter();
    EventHelper::sendEvent(EVENT_HOME, 0);
    // The flag is set when the mini games are opened, so the ad cover comes up on the next entry
    // to the title. The exchange clears it, which makes it show once.
    if (std::exchange(SHOW_CROSS_ADS, false)) SplashScreen::addAdCover(*this);
    // Frees a screen that was left while still locked.
    busy = false;
}

void HomeScene::onTransitionEnd() {
    constexpr float FIRST_AD_DELAY = 0.2f;
    BQWidgetLayer::onTransitionEnd();
    if (!std::exchange(s_firstHomeEntry, false)) return;
    runAction(
        act::after(FIRST_AD_DELAY, [] { AdsManager::getInstance()->showAds(ADS_CROSSPROMO); }));
}

// The appearing passes into the idle loop. The disappearing, started by a touch, leads to the
// waiting room only when it has ended, so the animation is seen in full.
void HomeScene::onPlayButtonMovementEnd(const std::string& movement) {
    if (movement == APPEAR) {
        busy = false;
        playButton->play("Animation2_loop");
    } else if (movement == DISAPPEAR) {
        WaitingRoomScene::fadeIn();
    }
}

// Returns true only for a touch that it takes: one on the button's face while the screen is not
// busy.
bool HomeScene::onPlayButtonTouch(const Touch& touch) {
    const Node* face = playButton->getDisplayNode("btn_play");
    if (isBusy() || !face || !face->containsWorldPoint(touch.getLocation())) return false;
    // Measured before the disappearing movement starts, as that may move the face. It is converted
    // to the content layer's space because the sparkle is added there.
    const Vec2 middle = contentLayer->toLocal(face->getWorldBox().center());
    playSound(PLAY_SOUND);
    playButton->play(DISAPPEAR, Armature::Loop::Once);
    // The sparkle is decoration: if its file cannot be loaded, the press still goes through.
    if (auto* sparkle = ParticleSystem::create("HomeScene/particles/play_sparkle.plist")) {
        sparkle->setAnchor(anchor::MIDDLE);
        sparkle->setPosition(middle);
        addToContentLayer(sparkle, ABOVE_PLAY_BUTTON_Z);
    }
    playPressed = true;
    return true;
}

void HomeScene::uiButtonCallback(Widget* sender, TouchEvent event) {
    constexpr float BUSY_SECONDS = 0.5f;
    if (event != TouchEvent::Ended || isBusy()) return;
    // Locks the buttons for half a second, so a quick second tap cannot push another scene or open
    // a page twice.
    busy = true;
    runAction(act::after(BUSY_SECONDS, [this] { busy = false; }));

    const std::string& button = sender->getName();
    if (button == "btn_mini") {
        playButtonSound();
        // Read and cleared by onEnter when the title is shown again.
        SHOW_CROSS_ADS = true;
        stage().push(MiniGamesScene::createScene(), SCENE_FADE_SECONDS);
    } else if (button == "btn_moregames") {
        showMoreGames();
    } else if (button == "btn_privacy") {
        showPravicyPage();
    }
}

// Returns true on every path, also when the press is ignored or the popup cannot be built.
bool HomeScene::onAndroidBackKey() {
    // The play button's appearing clears `busy`, also behind the open question.
    if (isBusy() || exitQuestion) return true;
    exitQuestion = BQPopups::create(BQPopups::YES_NO_LAYOUT, [this](Widget* answer) {
        playButtonSound();
        busy = false;
        // Any other answer just unlocks the screen. On yes the session is closed first, while the
        // engine is still running.
        if (answer->getName() != "btn_yes") return;
        PWXInternalLibManager::getInstance()->endSession();
        Engine::get().end();
    });
    if (!exitQuestion) return true;
    // Set only once the popup exists, since without one there would be no answer to clear it.
    busy = true;
    addChild(exitQuestion, POPUP_Z);
    exitQuestion->setMessage(EXIT_QUESTION);
    return true;
}

void HomeScene::showPravicyPage() {
    HostPages::showPrivacy();
}

#include "Classes/minigames/MiniGamesScene.h"

#include <algorithm>
#include <cmath>

#include "Classes/app/EventHelper.h"
#include "Classes/app/FlyingCoin.h"
#include "Classes/app/HeldFiles.h"
#include "Classes/app/Notifications.h"
#include "Classes/app/Progress.h"
#include "Classes/app/Screens.h"
#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/TextCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

/// A game's button and the moving preview on it.
struct Card {
    const char* button;
    const char* rig;
    float scale;
    const char* movement;  ///< Null for the rig's first.
    Vec2 anchor;
    Vec2 place;   ///< In fractions of the button.
    Vec2 offset;  ///< From there.
};

/// By game index.
constexpr Card CARDS[] = {
    {"choose_1", "Whac_A_Mole", 0.6f, "A_appear", anchor::MIDDLE, anchor::MIDDLE, {0, 30}},
    {"choose_2", "Animation_tree", 1, nullptr, anchor::BOTTOM, anchor::MIDDLE, {0, -30}},
    {"choose_3", "SuperMan", 0.6f, "SuperMan_Flying", anchor::TOP, anchor::TOP, {0, 0}},
    {"choose_4", "Animation_unify", 1, nullptr, anchor::TOP, anchor::TOP, {0, -20}}};

/// Behind the cover. The rigs of three of the games are there too, for their previews.
const ScreenFiles CHOOSER_FILES{
    .sheets = {{"UI/Vexal_Ui0.plist", "UI/Vexal_Ui0.png"},
               {"UI/Vexal_Ui1.plist", "UI/Vexal_Ui1.png"},
               MINI_PUBLIC_SHEET},
    .rigs = {"MiniGames/Animation/Animation_tree/Animation_tree.ExportJson",
             "MiniGames/Animation/Animation_unify/Animation_unify.ExportJson"},
    .borrowedRigs = {MOLE_RIG_FILE, AMBULANCE_RIG_FILE, HERO_RIG_FILE},
    .sounds = {BUTTON_SOUND}};
/// By game index.
const ScreenFiles* const GAME_FILES[] = {&MOUSE_FILES, &LADDER_FILES, &SUPERMAN_FILES,
                                         &CLASSIFY_FILES};

void dropGameRigs() {
    for (const std::string& file : CHOOSER_FILES.borrowedRigs) rigs().remove(file);
}

}  // namespace

void MiniGamesScene::goBack() {
    dropGameRigs();
    dropGameSheets();
    // The screen under the chooser would show nothing of what a game had set aside.
    restoreScreenUnderGames(stage().getRunningScene(), [] {
        notifications().post(REFREASH_UI);
        stage().pop();
        playHomeMusic();
    });
    // The sounds that it plays once it is back are decoded as the chooser goes.
    uncoverScreens();
}

MiniGamesScene::MiniGamesScene(int earned) : earnedCoins(earned), heldFiles(CHOOSER_FILES) {
    dropGameRigs();
}

MiniGamesScene::~MiniGamesScene() {
    for (const std::string& file : CHOOSER_FILES.rigs) rigs().remove(file);
}

MiniGamesScene* MiniGamesScene::createWithGem(int earned) {
    return createWith<MiniGamesScene>([](auto& chooser) { return chooser.initAsync(); }, earned);
}

bool MiniGamesScene::initAsync() {
    if (!BQWidgetLayer::initAsync()) return false;
    SplashScreen* cover =
        earnedCoins > 0 ? SplashScreen::create(ADS_CROSSPROMO) : SplashScreen::create();
    if (!cover) return false;
    cover->coverUntilLoaded(*this, [this] { init(); });
    cover->load(CHOOSER_FILES);
    return true;
}

bool MiniGamesScene::init() {
    constexpr Color SKY{179, 254, 255, 255};
    if (!initWidget("UI/minichoose.ExportJson")) return false;
    addToBgLayer(ColorLayer::create(SKY));
    coinText = findUIChildByName<TextWidget>("text_coin");
    if (!coinText) return false;
    totalCoins = Progress::getCoins();
    shownCoins = totalCoins - earnedCoins;
    coinText->setText(std::to_string(shownCoins));

    initCloud();
    initAnimations();
    playGemAniamtion();
    playMiniGameMusic();
    return true;
}

void MiniGamesScene::onEnter() {
    BQWidgetLayer::onEnter();
    // As the chooser's own files come in. Not before: the popup that opened it plays its sound
    // as it closes.
    coverScreensUnder(heldFiles);
}

void MiniGamesScene::onTransitionEnd() {
    BQWidgetLayer::onTransitionEnd();
    // The game that has just closed is gone by now, and so are its files.
    restoreScreenUnderGames();
    fadedIn = true;
    playGemAniamtion();
}

void MiniGamesScene::initCloud() {
    constexpr int COUNT = 4;
    constexpr int Z = 50;
    const Rect screen = VisibleRect::getVisibleRect();
    const float spacing = std::floor(screen.size.height / COUNT);
    for (int i = 0; i < COUNT; ++i) {
        Sprite* cloud = Sprite::createWithFrameName("cloud.png");
        if (!cloud) return;
        const bool fromRight = BQUtility::isOddNumber(i);
        const Vec2 way{fromRight ? -screen.size.width : screen.size.width, 0};
        const float seconds = BQUtility::getRandNum(6, 10);
        cloud->setPosition({fromRight ? screen.maxX() : screen.minX(),
                            screen.maxY() - (cloud->getContentSize().height + i * spacing)});
        addToBgLayer(cloud, Z);
        cloud->runAction(
            act::forever(act::sequence({act::moveBy(seconds, way), act::moveBy(seconds, -way)})));
    }
}

void MiniGamesScene::initAnimations() {
    constexpr int Z = 200;
    for (const Card& card : CARDS) {
        Widget* button = findUIChildByName(card.button);
        Armature* preview = button ? Armature::create(card.rig) : nullptr;
        if (!preview) continue;
        button->addChild(preview, Z);
        card.movement ? preview->play(card.movement) : preview->playIndex(0);
        preview->setScale(card.scale);
        preview->setAnchor(card.anchor);
        preview->setPosition(button->getContentSize().at(card.place) + card.offset);
    }
}

void MiniGamesScene::playGemAniamtion() {
    constexpr int Z = 101;
    constexpr float SWING_SECONDS = 0.15f;
    constexpr Vec2 COUNTER_FROM_TOP{-40, -40};
    // When its ad closes at once the cover goes during the fade, which would hide the flight.
    if (earnedCoins <= 0 || !coinText || !fadedIn) return;
    FlyingCoin* flight =
        FlyingCoin::create(VisibleRect::top() + COUNTER_FROM_TOP, [this] { changeGemText(); });
    coinText->prepareText(std::to_string(getNextCoinsShown()));
    addChild(flight, Z);
    flight->getCoin()->runAction(makeWiggle(SWING_SECONDS));
}

int MiniGamesScene::getNextCoinsShown() const {
    constexpr int COINS_PER_STEP = 10;
    return shownCoins + std::min(COINS_PER_STEP, totalCoins - shownCoins);
}

void MiniGamesScene::changeGemText() {
    constexpr float STEP_INTERVAL = 0.1f;
    shownCoins = getNextCoinsShown();
    coinText->setText(std::to_string(shownCoins));
    if (shownCoins >= totalCoins) return;
    // Painted meanwhile, so that the count spends its steps on neither laying out nor painting.
    coinText->prepareText(std::to_string(getNextCoinsShown()));
    runAction(act::after(STEP_INTERVAL, [this] { changeGemText(); }));
}

void MiniGamesScene::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event != TouchEvent::Ended || leaving) return;
    if (sender->getName() == "btn_back") {
        leaving = true;
        return goBack();
    }
    playButtonSound();
    for (int index = 0; index < std::ssize(CARDS); ++index) {
        if (sender->getName() != CARDS[index].button || gameChosen) continue;
        EventHelper::sendEvent(EVENT_MINIGAME_ENTRY, index);
        openGame(*GAME_FILES[index], [index] { return MiniGameLayer::createScene(index); });
    }
}

void MiniGamesScene::openGame(const ScreenFiles& files, std::function<Scene*()> build) {
    gameChosen = true;
    // Or the background of every game played would stay for as long as the player does.
    releaseUnusedFiles();
    // Before the game's pictures come, the screen under the chooser's go.
    setAsideScreenUnderGames(heldFiles, files);
    // The game is built once its pictures have been decoded, which spares the step of the tap.
    // The stage ignores a game that could not be built, so the chooser then stays.
    files.decodeAhead(this, [this, build = std::move(build)] {
        gameChosen = false;
        // The game's pictures came after all, and nothing shows them.
        if (leaving) return releaseUnusedFiles();
        Scene* game = build();
        if (!game) restoreScreenUnderGames();
        stage().replace(game);
    });
}

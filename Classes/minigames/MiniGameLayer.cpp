/*
 * Runs what the games share, from the rules at the start to the award at the end. `initWithUI`
 * leaves the game paused under the tips, and `onTipsLayerClosed` sets it going. From then on
 * `paused` and `covered` together decide whether it is played, and each change of either is passed
 * on through `setInMotion`. The clock or a losing move leads to `gameOver`, then to `finishGame`,
 * which stores the result, and last to `popupFinishLayer`. The current game's index is shared by
 * the whole file and outlives each layer, so a restart builds the same game.
 */
#include "Classes/minigames/MiniGameLayer.h"

#include <algorithm>

#include "Classes/app/EventHelper.h"
#include "Classes/app/Notifications.h"
#include "Classes/app/Progress.h"
#include "Classes/app/Screens.h"
#include "Classes/app/Sounds.h"
#include "Classes/minigames/GameCreators.h"
#include "Classes/minigames/MiniFinishLayer.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/MiniPauseLayer.h"
#include "Classes/minigames/MiniTipsLayer.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr const char* PARTICLE_NAME = "MiniGameLayer::playScoreParticle";
constexpr const char* GAME_OVER_SOUND = "MiniGames/Sounds/gameover.mp3";
/// What every game plays.
const ScreenFiles EVERY_GAME_FILES{
    .sounds = {GAME_OVER_SOUND, POPUP_OPEN_SOUND, POPUP_CLOSE_SOUND}};

// In the order of the chooser's cards. The length of this table is also the range of valid
// indexes.
constexpr GameCreator s_gameCreators[] = {createMouseLayer, createLadderLayer, createSuperManLayer,
                                          createClassifyLayer};
int s_currentGameIndex = 0;

Subscription reportWhenPosted(const char* notification, EventType event) {
    return notifications().observe(notification, [event](const std::any&) {
        // The index is read when the notification comes, not when the observer is made.
        EventHelper::sendEvent(event, s_currentGameIndex);
    });
}

}  // namespace

std::string TimeFormat(unsigned seconds) {
    return format("%.2d:%.2d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
}

MiniGameLayer* MiniGameLayer::getGameLayer(int index) {
    // With four games, index 9 becomes 3 and -1 becomes 0. It is stored before the game is built,
    // because `initWithUI` picks the rules by it.
    s_currentGameIndex = std::clamp<int>(index, 0, std::ssize(s_gameCreators) - 1);
    return s_gameCreators[s_currentGameIndex]();
}

int MiniGameLayer::getCurrentGameIndex() {
    return s_currentGameIndex;
}

Scene* MiniGameLayer::createSceneFor(MiniGameLayer* game) {
    Scene* scene = Scene::createWith(game);
    // Asked only now, since a game may set `needPhysics` while it is built.
    if (scene && game->needPhysicsScene()) scene->enablePhysics();
    return scene;
}

MiniGameLayer::~MiniGameLayer() {
    // After a restart this is still false, so the next game finds the files loaded.
    if (!releaseResources) return;
    for (const ScreenFiles* files : ownFiles) files->letGo();
}

bool MiniGameLayer::initWithUI(const std::string&, bool timer) {
    if (!BaseGameLayer::initWithUI("UI/miniui.ExportJson", timer)) return false;
    timeLeft = getGameTime();
    timerText = findUIChildByName<TextWidget>("text_timer");
    scoreText = findUIChildByName<TextWidget>("text_score");
    // Both are required here, because the refresh methods use them unchecked.
    if (!timerText || !scoreText) return false;
    useFiles(EVERY_GAME_FILES);
    // The popups that a game opens during play.
    prepareLayoutTexts(MiniPauseLayer::LAYOUT);
    prepareLayoutTexts(MiniFinishLayer::LAYOUT);
    refreshTimeText();
    refreshScoreText();

    MiniTipsLayer* tips = MiniTipsLayer::create(s_currentGameIndex);
    if (!tips) return false;
    addChild(tips, POPUP_Z);
    tips->setCloseCallback(std::bind_front(&MiniGameLayer::onTipsLayerClosed, this));
    pauseGame();
    playMiniGameMusic();
    return true;
}

void MiniGameLayer::useFiles(const ScreenFiles& files) {
    files.loadNow();
    // Only the address is kept, so the files have to outlive the game, as constants at namespace
    // scope do.
    ownFiles.push_back(&files);
    heldFiles.add(files);
}

void MiniGameLayer::onEnter() {
    BaseGameLayer::onEnter();
    observers = {
        reportWhenPosted(APPLICATION_ENTER_BACKGROUND, EVENT_MINIGAME_EXIT),
        reportWhenPosted(APPLICATION_ENTER_FOREGROUND, EVENT_MINIGAME_ENTRY),
        notifications().observe(SPLASH_SHOW, std::bind_front(&MiniGameLayer::spashShow, this))};
    // A cover over the game that this one replaces has paused the tune, and will never close.
    playMiniGameMusic();
}

void MiniGameLayer::onExit() {
    // A layer that has left the stage must not report or react any more; `onEnter` subscribes
    // anew.
    observers.clear();
    BaseGameLayer::onExit();
}

void MiniGameLayer::spashShow(const std::any& object) {
    const bool* shown = std::any_cast<bool>(&object);
    // A notification that carries no bool is ignored.
    if (!shown) return;
    covered = *shown;
    if (covered) {
        audio().pauseMusic();
        pause();
    } else {
        audio().resumeMusic();
        // A game that is paused or over stays so when the cover closes. Its actions run on all the
        // same, among them the delay with which `loseGame` opens the finish popup.
        paused ? resumeActions() : resume();
    }
    setInMotion(isPlaying());
}

bool MiniGameLayer::pauseGame() {
    setInMotion(false);
    return BaseGameLayer::pauseGame();
}

bool MiniGameLayer::resumeGame() {
    if (!BaseGameLayer::resumeGame()) return false;
    // The count-down runs on under a cover, but play waits until the player can see and touch.
    if (covered) pause();
    setInMotion(isPlaying());
    return true;
}

void MiniGameLayer::onTipsLayerClosed(CoverLayer*) {
    isGameStart = true;
    resumeGame();
    gameStart();
    // `resumeGame` has done this already, but what `gameStart` may have built since needs it as
    // well.
    setInMotion(isPlaying());
}

// A game has to call this before it can end, because `gameOver` uses `touchListener` unchecked.
// `onBegan` is not even asked about a touch while the game is not played.
void MiniGameLayer::listenWhilePlaying(Node& node, std::function<bool(Touch&)> onBegan) {
    touchListener = node.listenToTouch(TouchListener::Swallow::No,
                                       [this, onBegan = std::move(onBegan)](Touch& touch) {
                                           return isPlaying() && onBegan(touch);
                                       });
}

void MiniGameLayer::spawnEvery(float interval, const std::function<void()>& spawn) {
    // Set up ahead of the first spawn, so that if this spawn ended the game, `gameOver` would
    // cancel the timer too.
    getTimers().every("MiniGameLayer::spawn", interval, [spawn](float) { spawn(); });
    spawn();
}

void MiniGameLayer::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event != TouchEvent::Ended || sender->getName() != "btn_pause" || finished) return;
    pauseLayer = MiniPauseLayer::create(this);
    // Only its closing ends the pause.
    if (!pauseLayer) return;
    pauseGame();
    addChild(pauseLayer, POPUP_Z);
}

void MiniGameLayer::resetGame() {
    stage().replace(createScene(s_currentGameIndex));
}

void MiniGameLayer::leaveForChooser(int earnedCoins) {
    // The destructor reads this, so it has to be set before the scene is replaced.
    releaseResources = true;
    Scene* chooser = Scene::createWith(MiniGamesScene::createWithGem(earnedCoins));
    if (!chooser) return MiniGamesScene::goBack();
    stage().replace(chooser, SCENE_FADE_SECONDS);
}

void MiniGameLayer::timeUpdate(float) {
    addTime(-1);
    // This comes before the check, so a game that adds time here can still save itself. Otherwise,
    // with 1 second left, the clock reaches 0, the last second is reported and the game ends.
    onSecondPlayed();
    if (isGameSuccess()) return;
    gameOver();
    popupFinishLayer();
}

void MiniGameLayer::gameOver() {
    isGameStart = false;
    finishGame();
    getTimers().cancelAll();
    touchListener->remove();
}

void MiniGameLayer::loseGame(float popupDelay) {
    gameOver();
    runAction(act::after(popupDelay, [this] { popupFinishLayer(); }));
}

void MiniGameLayer::finishGame() {
    // The flag goes up before anything else, so a call that comes back here from the steps below
    // changes nothing, and the coins are added once.
    if (std::exchange(finished, true)) return;
    pauseGame();
    setTimeUpdateEnable(false);
    rootWidget->setEnabled(false);
    // A losing move that was under way when the player paused still ends the game.
    if (pauseLayer) pauseLayer->closeCoverLayer(this);
    // The score counts as it stands now, so a game has to add its last points before it ends. By
    // the base rule, 60 points make 60 / 25 = 2, which is 20 coins.
    if (getCurrency() > 0) Progress::addCoins(getCurrency());
    Progress::recordScore(s_currentGameIndex, score);
}

void MiniGameLayer::popupFinishLayer() {
    // `gameOver` may be followed by a popup at once or after a delay, and a second request must
    // not stack another one.
    if (std::exchange(finishLayerShown, true)) return;
    playSound(GAME_OVER_SOUND);
    addChild(MiniFinishLayer::create(this), POPUP_Z);
}

void MiniGameLayer::addTime(int seconds) {
    timeLeft += seconds;
    refreshTimeText();
}

void MiniGameLayer::addScore(int points) {
    score += points;
    refreshScoreText();
    // A game scores the same points each time, so that its next score can be painted meanwhile.
    scoreText->prepareText(std::to_string(score + points));
}

void MiniGameLayer::refreshTimeText() {
    // Clamped before formatting, since `TimeFormat` takes an unsigned number and would turn -1
    // into a huge one.
    timeLeft = std::max(timeLeft, 0);
    timerText->setText(TimeFormat(timeLeft));
    // So that the clock spends no step on painting its next second.
    if (timeLeft > 0) timerText->prepareText(TimeFormat(timeLeft - 1));
}

void MiniGameLayer::refreshScoreText() {
    scoreText->setText(std::to_string(score));
}

void MiniGameLayer::prepareScoreText(int expected) const {
    scoreText->prepareText(std::to_string(expected));
}

// Two nodes share the motion: the holder flies to the score while the star swings inside it, so
// neither move disturbs the other. If the particle file fails to load, the holder is returned
// without a star.
Node* MiniGameLayer::createParticleHolder() {
    constexpr Size SIZE{10, 10};
    constexpr int Z = 101;
    constexpr float SWING_SECONDS = 0.05f;
    Node* holder = Node::create();
    holder->setContentSize(SIZE);
    holder->setAnchor(anchor::MIDDLE);
    addChild(holder, Z);
    if (auto* star = ParticleSystem::create("MiniGames/particles/starBlink.plist")) {
        holder->addChild(star);
        star->setName(PARTICLE_NAME);
        star->setPosition(SIZE.center());
        star->runAction(makeWiggle(SWING_SECONDS));
    }
    return holder;
}

void MiniGameLayer::playScoreParticle(Vec2 point) {
    constexpr float FLIGHT_SECONDS = 0.5f;
    Node* holder = particlePool.get();
    // Out of the pool for the whole flight, so a second score in that time gets a holder of its
    // own.
    particlePool.pop();
    if (!holder) holder = createParticleHolder();
    auto* star = holder->find<ParticleSystem>(PARTICLE_NAME);
    if (star) star->restart();

    const auto rest = [this, holder, star] {
        if (star) star->stop();
        // The holder stays a child of this layer while it rests, so its next flight needs no
        // `addChild`.
        particlePool.push(holder);
    };
    // Start and target are both world positions, which this layer takes as its own coordinates.
    holder->setPosition(point);
    holder->runAction(act::sequence(
        {act::moveTo(FLIGHT_SECONDS, scoreText->getWorldPosition()), act::call(rest)}));
}

/*
 * Plays the game through its buttons and scenes, and throws as soon as something expected does not
 * come. `arriveAt` names the screen and picks its player, and what follows is done by that player
 * until the next arrival. Most steps wait for a condition, then tap, then wait for what the tap
 * should bring. `arriveAt` must come before any other step, as there is no player until then.
 */
#include "tools/bench/Tour.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/app/VisibleRect.h"
#include "Classes/clinic/HomeScene.h"
#include "Classes/clinic/LevelScene.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/minigames/MiniFinishLayer.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/SuperMan.h"
#include "engine/core/Text.h"
#include "engine/scene/Stage.h"
#include "tools/SceneTree.h"
#include "tools/players/Dentist.h"
#include "tools/players/Gamer.h"
#include "tools/players/Receptionist.h"

using namespace vx;

namespace {

/// Long enough for what comes in to have come to rest.
constexpr double LOOK_SECONDS = 2.5;
/// How long a child takes to pick a game, or the first tool.
constexpr double CHOOSING_SECONDS = 6;

}  // namespace

// The screen's name leads the message, as in "waiting-room: nobody sat down".
void Tour::require(bool condition, const std::string& complaint) const {
    if (!condition) throw std::runtime_error(screen + ": " + complaint);
}

void Tour::arriveAt(const std::string& name) {
    screen = name;
    player = &casting(name);
}

void Tour::await(const std::string& what, const std::function<bool()>& condition) {
    constexpr double MOST_SECONDS = 90;
    require(player->waitUntil(condition, MOST_SECONDS), what + " did not come");
}

template <class Screen>
void Tour::awaitScreen() {
    await("the screen", [] { return findFirst<Screen>() && isSettled(); });
}

// The button is looked up again for the tap, so that no pointer is kept from the wait.
void Tour::press(const std::string& button) {
    await(button, [&] { return findTopmost(button) && isSettled(); });
    player->tap(findTopmost(button)->getWorldBox().center());
}

void Tour::answer(const std::string& button) {
    player->wait(LOOK_SECONDS);
    press(button);
    player->wait(1);
}

void Tour::passTitle() {
    arriveAt("home");
    await("the play button", [] { return findTopmost("btn_play"); });
    player->wait(LOOK_SECONDS);
    // The back key brings up a question, and `btn_no` declines it, so that the tour can go on to
    // play.
    player->pressBack();
    answer("btn_no");
    require(Receptionist(*player).pressPlay(), "there is no play button");
    // The next screen's name is taken once the change has begun, so the rest of the fade already
    // belongs to the waiting room.
    await("the fade", [] { return stage().isChanging(); });
    arriveAt("waiting-room");
    awaitScreen<WaitingRoomScene>();
}

void Tour::watchWaitingRoom() {
    constexpr double SECONDS = 30;
    player->wait(SECONDS);
}

void Tour::callPatient(int level) {
    // Levels count from 1 and the receptionist's patients from 0, so level 1 is patient 0.
    require(Receptionist(*player).tapPatient(level - 1), "nobody sat down");
    await("the fade", [] { return stage().isChanging(); });
    arriveAt(format("level%d", level));
    require(Dentist(*player).waitForPatient(), "the patient did not come");
}

void Tour::lookAtPopups() {
    press("icon_achievement");
    answer("btn_close");
    press("btn_map");
    answer("btn_no");
}

void Tour::treatPatient() {
    player->wait(CHOOSING_SECONDS);
    require(Dentist(*player).treatPatient(), "the treatment was not finished");
    press("btn_done");
    await("the fade", [] { return stage().isChanging(); });
    arriveAt("waiting-room");
    awaitScreen<WaitingRoomScene>();
}

void Tour::openChooser() {
    // Must come before `arriveAt`, which overwrites `screen`. `closeChooser` returns to this name.
    underChooser = screen;
    arriveAt("chooser");
    press("coin_add");
    awaitScreen<MiniGamesScene>();
    player->wait(CHOOSING_SECONDS);
}

// The card must be from 1 to 4, as it picks the name without a check: card 3 is `GAMES[2]`,
// "superman". The name changes before the card is pressed, so that the game's opening counts as
// its own.
void Tour::playCard(int card, double seconds) {
    constexpr const char* GAMES[] = {"mouse", "ladder", "superman", "classify"};
    arriveAt(GAMES[card - 1]);
    press(format("choose_%d", card));
    require(Gamer(*player).passRules(), "the rules did not go");
    press("btn_pause");
    answer("btn_restart");
    // Passes the rules a second time, now for the restarted game.
    playGame(seconds);
    arriveAt("chooser");
    press("btn_ok");
    awaitScreen<MiniGamesScene>();
    player->wait(CHOOSING_SECONDS);
}

void Tour::closeChooser() {
    press("btn_back");
    arriveAt(underChooser);
    // The chooser may have been opened over different screens, so this waits for it to go and not
    // for a certain scene to come.
    await("the screen", [] { return !findFirst<MiniGamesScene>() && isSettled(); });
}

// Ends in two stages. Good moves go on until the game is over or the time is up, then losing moves
// bring a game that still runs to its end, so the result shows either way.
void Tour::playGame(double seconds) {
    Gamer gamer(*player);
    require(gamer.passRules(), "the rules did not go");

    // At a quick player's pace: without rests, some games would score in every step.
    const double rest = findFirst<SuperMan>() ? 0 : 0.25;
    // Asks for the game anew each time and keeps no pointer to it.
    const auto isOver = [] { return Gamer::findGame()->isFinished(); };
    gamer.playUntil(isOver, Gamer::Move::Good, rest, seconds);
    require(gamer.playToTheEnd(Gamer::Move::Losing, rest), "the game did not end");
    awaitScreen<MiniFinishLayer>();
    player->wait(LOOK_SECONDS);
}

void Tour::walkMap() {
    constexpr int MOVES = 60;
    awaitScreen<LevelScene>();
    player->wait(LOOK_SECONDS);
    const Vec2 left = VisibleRect::getVisibleRect().at({0.1f, 0.1f});
    const Vec2 right = VisibleRect::getVisibleRect().at({0.9f, 0.1f});
    // Three swipes from right to left, then three back the other way, after which `door_2` is
    // looked up and tapped.
    for (const bool onwards : {true, true, true, false, false, false}) {
        player->swipe(onwards ? right : left, onwards ? left : right, MOVES);
        player->wait(0.5);
    }
    player->tap(findTopmost("door_2")->getWorldPosition());
    answer("btn_ok");
}

void Tour::watchStory() {
    await("the end of the story", [] { return findFirst<WaitingRoomScene>(); });
}

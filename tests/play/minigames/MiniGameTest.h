/*
 * Opens a mini game, plays it through the gamer and reads clock, score and popups back for the
 * tests. Steps that later ones depend on are guarded by require, while the outcome is compared
 * with expectations that let the remaining checks run.
 */
#pragma once

#include "Classes/app/Progress.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/minigames/MiniFinishLayer.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/MiniPauseLayer.h"
#include "tests/support/GameTest.h"
#include "tools/players/Gamer.h"

class MiniGameTest : public GameTest {
protected:
    using Move = Gamer::Move;
    static constexpr int STARTING_COINS = 60;
    // How long a popup is given to drop in before its button is pressed.
    static constexpr double DROP_SECONDS = 2.1;

    /// Opens a game and waits until its count-down is over.
    void startPlaying(const DriveOptions& options) {
        start(options);
        require(gamer.passRules(), "the rules did not go");
    }

    static MiniGameLayer& game() {
        // The game is looked up on each call, so a restart does not leave the helpers with the old
        // one.
        require(Gamer::findGame(), "no game is running");
        return *Gamer::findGame();
    }
    static int score() { return game().getLevelScore(); }
    static int secondsLeft() {
        // The number before the colon is read up to it, and the seconds start at the fourth
        // character: "00:45" gives 0 * 60 + 45.
        const std::string clock = textOf("text_timer");
        return std::stoi(clock) * 60 + std::stoi(clock.substr(3));
    }

    void playToScore(int points, double restSeconds = 0) {
        require(gamer.playUntil([=] { return score() >= points; }, Move::Good, restSeconds),
                "the score was not reached");
    }

    void pauseTheGame() {
        press("btn_pause");
        require(findFirst<MiniPauseLayer>(), "the game did not pause");
    }

    /// Presses a popup's button once that has dropped in.
    template <class Popup>
    void answer(const std::string& button) {
        waitFor<Popup>();
        player.wait(DROP_SECONDS);
        press(button);
    }

    /// How long the finish popup takes from now.
    double timeThePopup() {
        // The engine's own time is measured, not that of the machine running the test.
        const double before = vx::Engine::get().getTime();
        waitFor<MiniFinishLayer>(60);
        return vx::Engine::get().getTime() - before;
    }

    /// Of the first game played, some time after its end.
    void expectResult(int points, int coins) {
        waitFor<MiniFinishLayer>(60);
        player.wait(3);
        EXPECT_EQ(findAll<namespaceBQ::CoverLayer>().size(), 1u);
        EXPECT_EQ(timesHeard("MiniGames/Sounds/gameover.mp3"), 1);
        EXPECT_EQ(textOf("text_score"), std::to_string(points));
        EXPECT_EQ(textOf("text_highscore"), std::to_string(points));
        EXPECT_EQ(textOf("text_number"), "X " + std::to_string(coins));
        // This holds only while nothing else has been earned since the starting balance.
        EXPECT_EQ(Progress::getCoins(), STARTING_COINS + coins);
        EXPECT_EQ(Progress::getBestScore(MiniGameLayer::getCurrentGameIndex()), points);
    }

    // The player belongs to the base class, so it exists before the gamer is built on it.
    Gamer gamer{player};
};

/*
 * Interrupts mini games with the background, covers and pauses at awkward moments, and checks that
 * play, music, log and rewards come out right. One helper brings a cover up and expects silence;
 * its counterpart waits for the cover to go and expects the music back, so the two are called in
 * that order. Snapshots of the play state taken before and after an interruption are compared
 * whole, which lets one test body serve seven different games.
 */
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/MiniTipsLayer.h"
#include "Classes/minigames/Mouse.h"
#include "engine/armature/RigCache.h"
#include "engine/audio/Audio.h"
#include "engine/physics/PhysicsBody.h"
#include "tests/play/minigames/MiniGameTest.h"

using namespace vx;

namespace {

/// Without the desktop's stand-ins no ad answers, and a cover stays for seven seconds.
class Interruptions : public MiniGameTest {
protected:
    void comeBackUnderACover() {
        player.goToBackground();
        player.returnToForeground();
        // Without a cover the later checks would be made on the bare game.
        require(findVisible("__SplashScreen__"), "no cover came");
        EXPECT_FALSE(audio().isMusicPlaying());
    }

    void waitForTheCoverToClose() {
        waitFor<MiniGameLayer>();
        EXPECT_TRUE(audio().isMusicPlaying());
    }

    /// Where the things that play moves are, what the holes hold, the clock and the score.
    static std::vector<float> getPlayState() {
        // The clock and the score come first, then the values in the order of the nodes. A node
        // that appears or goes changes the length, so the comparison notices that as well as a
        // movement.
        std::vector<float> state{static_cast<float>(secondsLeft()), static_cast<float>(score())};
        for (const Node* node : getRunningNodes()) {
            if (const auto* hole = dynamic_cast<const MouseHole*>(node))
                state.push_back(static_cast<float>(hole->getHoleType()));
            if (node->getPhysicsBody())
                state.insert(state.end(), {node->getPosition().x, node->getPosition().y});
        }
        return state;
    }
};

class EveryGame : public Interruptions, public testing::WithParamInterface<const char*> {};

TEST_P(EveryGame, StandsStillUnderEveryCoverAndPopup) {
    start({.screen = GetParam(), .withHost = false});
    player.wait(1);
    const auto expectStandstill = [&](const char* when) {
        const std::vector<float> before = getPlayState();
        comeBackUnderACover();
        // Six seconds end inside the cover's seven, so the state is still read while the game is
        // covered.
        player.wait(6);
        EXPECT_EQ(getPlayState(), before) << "covered " << when;
        waitForTheCoverToClose();
        // In play the clock runs again as soon as the cover goes, so only the rules and the pause
        // are checked for another two seconds of standstill.
        if (game().isPlaying()) return;
        player.wait(2);
        EXPECT_EQ(getPlayState(), before) << when;
    };

    expectStandstill("under the rules");
    ASSERT_TRUE(gamer.passRules());
    // The clock starts at 45, so play has really begun once it shows less.
    ASSERT_TRUE(gamer.playUntil([] { return secondsLeft() < 45; }));
    expectStandstill("in play");
    const int clock = secondsLeft();
    // Play must have gone on after the cover: the clock has to tick within 1.1 seconds.
    ASSERT_TRUE(gamer.playUntil([=] { return secondsLeft() < clock; }, Move::Good, 0, 1.1));
    pauseTheGame();
    player.wait(0.5);  // A move that was under way is completed.
    expectStandstill("while paused");

    answer<MiniPauseLayer>("btn_exit");
    waitFor<MiniGamesScene>();
    EXPECT_TRUE(audio().isMusicPlaying());
    // A game left from the pause popup pays nothing, whatever was scored.
    EXPECT_EQ(Progress::getCoins(), STARTING_COINS);
}

INSTANTIATE_TEST_SUITE_P(MiniGames, EveryGame,
                         testing::Values("mouse", "ladder", "superman", "classify", "frogjump",
                                         "racing", "unification"),
                         [](const auto& info) { return info.param; });

TEST_F(Interruptions, PlayWaitsForACoverThatOutlastsTheCountDown) {
    start({.screen = "superman", .withHost = false});
    ASSERT_TRUE(gamer.tapRules());
    // Three seconds of the five-second count-down have gone when the cover comes. Its seven
    // seconds then outlast the remaining two, yet the clock must still show the full 45
    // afterwards.
    player.wait(3);
    comeBackUnderACover();
    EXPECT_TRUE(log.has("category: superman action: exit"));
    EXPECT_TRUE(log.has("category: superman action: entry"));
    waitForTheCoverToClose();
    EXPECT_EQ(secondsLeft(), 45);
    EXPECT_TRUE(game().isPlaying());
    EXPECT_TRUE(player.waitUntil([] { return game().isFinished(); }, 2)) << "now she falls";
}

TEST_F(Interruptions, ACoverBetweenTheBombAndThePopupOnlyDelaysIt) {
    startPlaying({.screen = "mouse", .withHost = false});
    playToScore(10);
    ASSERT_TRUE(gamer.playToTheEnd(Move::Losing));
    const std::vector<float> atTheEnd = getPlayState();
    // The game is already over here, so this press must not keep the finish popup from coming.
    press("btn_pause");
    comeBackUnderACover();
    waitForTheCoverToClose();
    expectResult(10, 3);
    EXPECT_EQ(getPlayState(), atTheEnd);
}

TEST_F(Interruptions, PausingInMidFallLeavesOnlyTheFinishPopup) {
    startPlaying({.screen = "ladder"});
    // A jump across is judged when it lands, one straight up at once.
    const auto nextIsOnOwnSide = [] {
        std::string next;
        for (const Sprite* trunk : findAll<Sprite>()) {
            // The sprite tagged 1 carries the name of the next trunk, whose z-order then tells the
            // side.
            if (trunk->getTag() == 1) next = trunk->getName();
        }
        return findVisible(next)->getZOrder() == 50;
    };
    // At least one good move is made, and more until the next trunk is on the squirrel's own side.
    // The losing move is then a jump across, which is not judged before the pause comes.
    do {
        gamer.play();
        player.wait(0.2);
    } while (!nextIsOnOwnSide());
    gamer.play(Move::Losing);
    pauseTheGame();
    // This also counts the covers, so a pause popup left beside the finish popup would fail it.
    expectResult(score(), 0);
    press("btn_ok");
    waitFor<MiniGamesScene>();
}

TEST_F(Interruptions, RestartBuildsTheSameGameAfreshAndPaysNothing) {
    startPlaying({.screen = "classify"});
    playToScore(30);
    pauseTheGame();
    // A second press while paused must not stack another popup.
    press("btn_pause");
    EXPECT_EQ(findAll<MiniPauseLayer>().size(), 1u);
    answer<MiniPauseLayer>("btn_restart");
    ASSERT_TRUE(gamer.passRules());
    EXPECT_EQ(textOf("text_timer"), "00:45");
    EXPECT_EQ(textOf("text_score"), "0");
    playToScore(30);
    EXPECT_TRUE(log.has("category: sorting action: restart"));
    EXPECT_FALSE(log.has("category: sorting action: exit"));
    EXPECT_EQ(Progress::getCoins(), STARTING_COINS);

    pauseTheGame();
    answer<MiniPauseLayer>("btn_exit");
    waitFor<MiniGamesScene>();
    EXPECT_TRUE(log.has("category: sorting action: exit"));
    // Index 3 is this game; leaving it records no best score, although 30 points were reached.
    EXPECT_EQ(Progress::getBestScore(3), 0);
    EXPECT_FALSE(rigs().find("Classify"));
}

TEST_F(Interruptions, ARestartSurvivesDroppedRigsAndACoverOnTheOldGame) {
    startPlaying({.screen = "frogjump", .withHost = false});
    pauseTheGame();
    // The new game has to load its rigs again and cannot lean on those of the old one.
    rigs().clear();
    answer<MiniPauseLayer>("btn_restart");
    // Before the scene has changed.
    Engine::get().enterBackground();
    player.returnToForeground();
    ASSERT_TRUE(gamer.passRules());
    EXPECT_TRUE(findFirst<Mouse>()) << "a game outside the table restarts as the current one";
    EXPECT_TRUE(audio().isMusicPlaying());
    playToScore(5);
}

}  // namespace

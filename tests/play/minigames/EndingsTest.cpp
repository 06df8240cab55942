/*
 * Plays mini-games to their end, by a loss or by the clock, and checks when the popup comes and
 * what score and coins it pays. The table covers games with fixed results, while the flying and
 * racing tests work out the expected result from elapsed time or the score reached. Most of them
 * play to a score, bring about the end and then compare the result.
 */
#include "Classes/minigames/Racing.h"
#include "Classes/minigames/SuperMan.h"
#include "tests/play/minigames/MiniGameTest.h"

using namespace vx;

namespace {

/// A game that is played to a score and then lost, or left to run out of time.
struct Ending {
    const char* name;
    const char* screen;
    int points;
    int coins;
    // Seconds from the loss to the popup. Left empty, the game is not lost but runs out of time.
    std::optional<double> popupAfterLoss;
};

// This also supplies the test names through PrintToStringParamName, so a name may hold only
// letters, digits and underscores.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class ScoredEnding : public MiniGameTest, public testing::WithParamInterface<Ending> {};

TEST_P(ScoredEnding, PaysByTheGamesFormula) {
    const Ending& ending = GetParam();
    startPlaying({.screen = ending.screen});
    const double began = Engine::get().getTime();
    playToScore(ending.points);
    if (ending.popupAfterLoss) {
        ASSERT_TRUE(gamer.playToTheEnd(Move::Losing));
        // Noted at the loss and compared two seconds after the popup, to show that the clock
        // stopped with the game.
        const int clock = secondsLeft();
        EXPECT_NEAR(timeThePopup(), *ending.popupAfterLoss, 0.05);
        player.wait(2);
        EXPECT_EQ(secondsLeft(), clock);
    } else {
        timeThePopup();
        // A game left alone lasts 45 seconds from its start, including the time spent reaching the
        // score.
        EXPECT_NEAR(Engine::get().getTime() - began, 45, 0.05);
        EXPECT_EQ(textOf("text_timer"), "00:00");
    }
    expectResult(ending.points, ending.coins);
}

INSTANTIATE_TEST_SUITE_P(MiniGames, ScoredEnding,
                         testing::Values(Ending{"MoleBomb", "mouse", 20, 6, 2.0},
                                         Ending{"MoleTime", "mouse", 50, 16, {}},
                                         Ending{"SquirrelFall", "ladder", 45, 0, 0.6},
                                         Ending{"SquirrelTime", "ladder", 145, 20, {}},
                                         Ending{"SortingTime", "classify", 145, 50, {}},
                                         Ending{"FrogWater", "frogjump", 70, 0, 0.8},
                                         Ending{"FrogTime", "frogjump", 80, 10, {}},
                                         Ending{"FlippingTime", "unification", 160, 100, {}}),
                         testing::PrintToStringParamName());

using HeroEnding = MiniGameTest;

TEST_F(HeroEnding, TheFloor) {
    startPlaying({.screen = "superman"});
    playToScore(13);
    ASSERT_TRUE(player.waitUntil([] { return game().isFinished(); }));
    EXPECT_NEAR(timeThePopup(), 0.4, 0.05);
    // The score is 4.5 a whole second, rounded down: 13 after three seconds and 18 after four. The
    // fall may end on either side of the fourth second, and both scores pay 10 coins.
    EXPECT_THAT(score(), testing::AnyOf(13, 18));
    expectResult(score(), 10);
}

TEST_F(HeroEnding, APlane) {
    startPlaying({.screen = "superman"});
    const double began = Engine::get().getTime();
    playToScore(22);
    ASSERT_TRUE(gamer.playToTheEnd(Move::Losing));
    // A flight of 5.3 seconds counts as 5, which gives 22.5 and so 22 points, and 22 / 10 * 10
    // pays 20 coins.
    const int points = static_cast<int>(std::floor(Engine::get().getTime() - began) * 4.5);
    EXPECT_EQ(timesHeard("MiniGames/Sounds/Superman/plane.mp3"), 1);
    EXPECT_GT(timeThePopup(), 1) << "the crash is played first";
    expectResult(points, points / 10 * 10);
}

TEST_F(HeroEnding, TheTimeWhichBellsLengthenAndBirdsShorten) {
    startPlaying({.screen = "superman"});
    const double began = Engine::get().getTime();
    int lengthened = 0;
    std::size_t mostNodes = 0;
    // Turns the score back into whole seconds flown, so 13 gives 13.5 / 4.5 = 3 and 22 gives 5.
    // Added to the seconds left, the sum stays level as time passes and shifts when a bell or a
    // bird changes the clock.
    const auto timeAndScore = [] {
        return secondsLeft() + static_cast<int>((score() + 0.5) / 4.5);
    };
    while (!game().isFinished()) {
        const int before = timeAndScore();
        const int bells = timesHeard("MiniGames/Sounds/Superman/clock.mp3");
        // She flies straight on until she has met a bird, and then takes care.
        if (heard("MiniGames/Sounds/Superman/bird.mp3"))
            gamer.play();
        else if (findFirst<Armature>()->getPosition().y < VisibleRect::center().y)
            player.tap(VisibleRect::center());
        else
            player.step();
        if (timesHeard("MiniGames/Sounds/Superman/clock.mp3") > bells) {
            EXPECT_THAT(timeAndScore() - before, testing::AnyOf(2, 3, 5));
            lengthened += timeAndScore() - before;
        }
        mostNodes = std::max(mostNodes, findAll<Armature>().size());
    }
    EXPECT_EQ(textOf("text_timer"), "00:00");
    EXPECT_LE(mostNodes, 4u) << "obstacles that have gone by are dropped";

    const int birds = timesHeard("MiniGames/Sounds/Superman/bird.mp3");
    ASSERT_GT(lengthened, 0);
    // Each bird costs three seconds. With 10 seconds gained and one bird the flight lasts 45 + 10
    // - 3 = 52 seconds, which makes 234 points and 230 coins.
    const int seconds = 45 + lengthened - 3 * birds;
    EXPECT_NEAR(Engine::get().getTime() - began, seconds, 0.05);
    expectResult(seconds * 9 / 2, seconds * 9 / 20 * 10);
}

/// Puts two bodies of these categories right on the player's, so that it meets both in one step.
void dropOnPlayer(std::uint32_t first, std::uint32_t second) {
    const auto nodes = getRunningNodes();
    // The player's body is the one of category 1. The result is used without a check, so a game
    // with such a body must be running.
    const Node* own = *std::ranges::find_if(nodes, [](const Node* node) {
        return node->getPhysicsBody() && node->getPhysicsBody()->getCategory() == 1;
    });
    for (const std::uint32_t category : {first, second}) {
        Node* obstacle = Node::create();
        obstacle->setPosition(own->getPosition());
        obstacle->setPhysicsBody(PhysicsBody::createBox({50, 50}, {0, 0, 0}, {category, 1, 1}));
        // Under the same parent the copied position means the same place, so the boxes overlap the
        // player at once.
        own->getParent()->addChild(obstacle);
    }
}

TEST_F(HeroEnding, TheFloorAndAPlaneInOneStepEndItOnce) {
    startPlaying({.screen = "superman"});
    playToScore(13);
    // Either contact alone ends the game. The result must still be that of one ending, with 10
    // coins for 13 points.
    dropOnPlayer(SuperMan::FLOOR, SuperMan::PLANE);
    expectResult(13, 10);
}

using RacingEnding = MiniGameTest;

TEST_F(RacingEnding, TheTimeAtFullSpeed) {
    startPlaying({.screen = "racing"});
    ASSERT_TRUE(gamer.playToTheEnd());
    // Racing pays one coin for ten points, rounded down.
    expectResult(450, 45);
}

TEST_F(RacingEnding, ACarAlsoOnATallScreen) {
    startPlaying({.screen = "racing", .size = {1080, 2400}});
    ASSERT_TRUE(gamer.playToTheEnd(Move::Losing));
    EXPECT_EQ(timesHeard("MiniGames/Sounds/Racing/crash.mp3"), 1);
    EXPECT_NEAR(timeThePopup(), 1, 0.05);
    // Below ten points the pay would be zero, and the check of the coins would show little.
    ASSERT_GE(score(), 10);
    expectResult(score(), score() / 10);
    EXPECT_TRUE(std::ranges::none_of(findAll<Car>(), &Car::getIsMyCar));
}

TEST_F(RacingEnding, TwoCarsInOneStepEndItOnce) {
    startPlaying({.screen = "racing"});
    playToScore(20);
    dropOnPlayer(Racing::CAR, Racing::CAR);
    expectResult(20, 2);
}

}  // namespace

/*
 * Runs the random player over the whole game and checks the run's own safeguards: the report of
 * screens reached, the search for the way home and the notice of leaked objects.
 */
#include "engine/assets/Loader.h"
#include "tests/support/GameTest.h"
#include "tools/monkey/MonkeyRun.h"
#include "tools/monkey/WayHome.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;

namespace {

TEST(AnyChild, PlaysAllOverTheGameAndFindsTheWayHome) {
    const MonkeyReport report = runMonkey({.seed = 1, .minutes = 10});
    EXPECT_GT(report.waysHome, 0);
    for (const char* screen : {"HomeScene", "WaitingRoomScene", "MiniGamesScene"})
        EXPECT_THAT(report.secondsIn, Contains(Key(screen)));
}

TEST(AnyChild, ObjectsThatOutliveTheEngineAreNoticed) {
    // This reference is still held when the run shuts its engine down, which must make the run
    // throw.
    const vx::RefPtr<vx::Node> kept = vx::Node::create();
    const auto run = [] { runMonkey({.minutes = 0.5, .screen = "level1"}); };
    EXPECT_THAT(run, ThrowsMessage<std::runtime_error>(HasSubstr("outlive the engine")));
}

using WayHome = GameTest;

TEST_F(WayHome, IsNotFoundWhileALoadNeverEnds) {
    start({.screen = "level2"});
    vx::loader().setHeld(true);
    EXPECT_FALSE(goHome(player));
    // Once loads complete again the same player gets home, so the failed search has left the game
    // usable.
    vx::loader().setHeld(false);
    EXPECT_TRUE(goHome(player));
}

}  // namespace

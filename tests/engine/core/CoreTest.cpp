/*
 * Checks the engine's groundwork: object lifetimes, fixed steps made from real time, work posted
 * from other threads, timers, notifications and number reading. Tests that need a running engine
 * use the fixture and move the game on by hand, so the counts they expect follow from the steps
 * taken. The notification and text tests run without it.
 */
#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Text.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using testing::ElementsAre;

using Core = EngineTest;

TEST_F(Core, ACreatedObjectLivesUntilTheEndOfTheStepUnlessKept) {
    const WeakPtr<Node> dropped = Node::create();
    const RefPtr<Node> kept = Node::create();
    // A weak pointer watches without keeping, so only the strong pointer decides whether this node
    // outlives the step.
    const WeakPtr<Node> watched = kept.get();
    EXPECT_TRUE(dropped);
    player.step();
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(watched);
}

TEST_F(Core, AFailedCreationLeavesNothingBehind) {
    const int before = Ref::getLiveCount();
    EXPECT_EQ(createWith<Node>([](Node&) { return false; }), nullptr);
    EXPECT_EQ(Ref::getLiveCount(), before);
}

TEST_F(Core, RealTimeBecomesFixedStepsOnAnyDisplay) {
    for (const int hertz : {30, 60, 144}) {
        int steps = 0;
        // At 30 hertz a frame owes two steps, at 144 hertz often none. The sum of the rounded
        // fractions may fall just short of a second, hence the tolerance of one step.
        for (int frame = 0; frame < hertz; ++frame) steps += engine->advance(1.0 / hertz);
        EXPECT_NEAR(steps, 60, 1) << hertz;
    }
}

TEST_F(Core, AStallIsMostlyDroppedAndAStoppedLoopOwesNothing) {
    // Ten seconds would be 600 steps, but five are run and the rest is forgotten: the next call
    // owes just its own one.
    EXPECT_EQ(engine->advance(10), 5);
    EXPECT_EQ(engine->advance(STEP_SECONDS), 1);
    engine->stopLoop();
    EXPECT_EQ(engine->advance(10), 0);
    engine->startLoop();
    EXPECT_EQ(engine->advance(STEP_SECONDS), 1);
}

TEST_F(Core, WorkFromAnotherThreadRunsInOrderAtTheNextStep) {
    std::vector<int> ran;
    // Joining before the check means the worker has posted everything, and the list is only
    // touched by the main thread.
    std::jthread([&] {
        for (int i = 0; i < 3; ++i) postToMainThread([&ran, i] { ran.push_back(i); });
    }).join();
    EXPECT_TRUE(ran.empty());
    player.step();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));
}

TEST_F(Core, ATimerKeepsTimeAndIsReplacedUnderItsKey) {
    Timers timers;
    int old = 0, slow = 0, fast = 0;
    timers.every("slow", 0.1f, [&](float) { ++old; });
    timers.every("slow", 0.75f, [&](float) { ++slow; });
    timers.every("fast", 0.01f, [&](float) { ++fast; });
    player.wait(3);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(slow, 4);
    // Three seconds hold 180 steps, so a timer of a hundredth of a second has to fire more than
    // once in some of them to reach 300.
    EXPECT_EQ(fast, 300);
}

TEST_F(Core, ATimerMayDestroyItsOwnSetAndOthers) {
    auto first = std::make_unique<Timers>();
    auto second = std::make_unique<Timers>();
    int calls = 0;
    // The callback still counts after destroying the set that holds it, so the function being run
    // must stay alive until it returns. Its short interval would fire many times in one step, and
    // the second set is due in each step, yet one call is all that may happen.
    first->every("", 0.001f, [&](float) {
        first.reset();
        second.reset();
        ++calls;
    });
    second->every("", 0, [&](float) { ++calls; });
    player.wait(1);
    EXPECT_EQ(calls, 1);
}

TEST(Notifications, AnObserverMayEndItsOwnAndALaterSubscription) {
    NotificationCenter center;
    std::vector<int> told;
    Subscription first, second;
    first = center.observe("news", [&](const std::any& object) {
        // Both subscriptions end while the post is still going round. The second observer must not
        // be told of 2, and nobody is left to hear 3.
        first = second = {};
        told.push_back(std::any_cast<int>(object));
    });
    second = center.observe("news", [&](const std::any&) { told.push_back(-1); });
    center.post("other", 1);
    center.post("news", 2);
    center.post("news", 3);
    EXPECT_THAT(told, ElementsAre(2));
}

TEST(Text, ReadsTheLeadingNumberAndStopsAtTheLimits) {
    // Leading space and one sign are accepted, reading stops at the first character that is no
    // digit, and a number too large for an int is held at its limit. In "+-3" the second sign ends
    // the reading before any digit, which gives 0.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"coins", 0},
                                                 {" +12x", 12},
                                                 {"-7.9", -7},
                                                 {"+-3", 0},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(toInt(text), number) << text;
}

/*
 * Drives a minimal game layer that counts its ticks, updates and touches, to show what a pause
 * stops and what it leaves running. Pausing and resuming return whether they changed anything, and
 * the tests rely on that result as well as on the counters.
 */
#include "Classes/libs/kfr_extends/BaseGameLayer.h"
#include "engine/actions/Actions.h"
#include "tests/support/EngineTest.h"

using namespace vx;

namespace {

class Game : public namespaceBQ::BaseGameLayer {
public:
    explicit Game(bool ticking) {
        initWithUI("", ticking);
        scheduleUpdate();
        // The incremented count is nonzero and so converts to true, which claims the touch.
        listenToTouch(TouchListener::Swallow::No, [this](Touch&) { return ++touches; });
        uiLayer->listenToTouch(TouchListener::Swallow::No,
                               [this](Touch&) { return ++childTouches; });
    }

    int getLevelScore() override { return 0; }
    int getLevelEvaluation() override { return 0; }
    bool isGameSuccess() override { return true; }
    void uiButtonCallback(Widget*, TouchEvent) override {}
    void uiCheckboxCallback(Widget*, CheckEvent) override {}
    void timeUpdate(float) override { ++ticks; }
    void update(float) override { ++updates; }

    int ticks = 0;
    int updates = 0;
    int touches = 0;
    int childTouches = 0;
};

}  // namespace

using GamePause = EngineTest;

TEST_F(GamePause, HoldsFromBeforeEntryAndSparesActionsAndChildren) {
    auto* game = make<Game>(true);
    // Pausing comes before the game is added, so the state has to last through entry; the second
    // call then finds it paused and returns false.
    EXPECT_TRUE(game->pauseGame());
    add(game)->runAction(act::moveBy(1, {5, 0}));
    EXPECT_FALSE(game->pauseGame());
    player.wait(2);
    player.tap({10, 10});
    EXPECT_EQ(game->ticks + game->updates + game->touches, 0);
    EXPECT_EQ(game->childTouches, 1);
    // Actions ignore the pause: the one-second move ends well inside the two-second wait.
    EXPECT_TRUE(isNear(game->getPosition(), {5, 0}));

    EXPECT_TRUE(game->resumeGame());
    player.tap({10, 10});
    EXPECT_EQ(game->touches, 1);
    EXPECT_GT(game->updates, 0);
}

TEST_F(GamePause, OnlyARealResumeRestartsTheSecond) {
    Game* game = add(make<Game>(true));
    player.wait(0.9);
    // A resume without a pause must not restart the second, so the tick comes at 1.0 and the count
    // is 1 at 1.8. The real resume at 1.8 does restart it, which puts the next tick at 2.8 instead
    // of 2.0.
    EXPECT_FALSE(game->resumeGame());
    player.wait(0.9);
    EXPECT_EQ(game->ticks, 1);
    game->pauseGame();
    game->resumeGame();
    player.wait(0.9);
    EXPECT_EQ(game->ticks, 1);
    player.wait(0.1);
    EXPECT_EQ(game->ticks, 2);
}

TEST_F(GamePause, ResumingStartsNoTickThatShouldNotRun) {
    const RefPtr<Game> untimed = add(make<Game>(false));
    // The reference keeps this game alive, as it has no parent to hold it.
    const RefPtr<Game> offStage = make<Game>(true);
    for (Game* game : {untimed, offStage}) {
        game->pauseGame();
        game->resumeGame();
        player.wait(2);
        EXPECT_EQ(game->ticks, 0);
    }
}

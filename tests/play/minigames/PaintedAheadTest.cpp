#include "Classes/minigames/MiniGamesScene.h"
#include "engine/core/Trace.h"
#include "tests/play/minigames/MiniGameTest.h"

using namespace vx;

namespace {

/// Texts that a game knows it will show are painted on a worker, not in the step that shows them.
class PaintedAhead : public MiniGameTest {
protected:
    void drawFor(double seconds) {
        for (long step = std::max(std::lround(seconds / STEP_SECONDS), 1L); step > 0; --step)
            player.step(Engine::Rasterise::Yes);
    }

    /// The texts that the main thread paints meanwhile, every step drawn.
    std::vector<std::string> paintedWhile(double seconds) {
        Trace::start();
        drawFor(seconds);
        std::vector<std::string> painted;
        for (const Trace::Event& zone : Trace::take()) {
            if (zone.name.starts_with("paint ")) painted.push_back(zone.name);
        }
        Trace::stop();
        return painted;
    }

    void loseAtMoles(int points) {
        playToScore(points);
        require(gamer.playToTheEnd(Move::Losing), "no bomb was hit");
        waitFor<MiniFinishLayer>(60);
    }
};

}  // namespace

TEST_F(PaintedAhead, TheGameOverPopupsTextsAsItDropsIn) {
    startPlaying({.screen = "mouse"});
    // So that the best score is another text than the score.
    Progress::recordScore(MiniGameLayer::getCurrentGameIndex(), 999);
    loseAtMoles(35);
    // What was on the screen before the popup came.
    drawFor(0);
    EXPECT_THAT(paintedWhile(DROP_SECONDS), testing::IsEmpty());
}

TEST_F(PaintedAhead, TheCountsOfTheChoosersCoinCounter) {
    start({.screen = "chooser"});
    waitFor<MiniGamesScene>();
    press("choose_1");
    require(gamer.passRules(), "the game did not start");
    loseAtMoles(35);
    answer<MiniFinishLayer>("btn_ok");
    waitFor<MiniGamesScene>();
    drawFor(0);
    EXPECT_THAT(paintedWhile(2), testing::IsEmpty());
}

#include "engine/core/MainThread.h"
#include "tests/support/GameTest.h"
#include "tools/FrameMeter.h"

using namespace vx;

namespace {

using Work = std::function<void()>;

const Work NOTHING = [] {};
/// Taken in the step that follows.
const Work NEW_SCENE = [] { stage().replace(Scene::create()); };
/// Asked for by the step, as a button would, and so taken in the next.
const Work NEW_SCENE_NEXT = [] { postToMainThread(NEW_SCENE); };

class Meter : public GameTest {
protected:
    Meter() {
        start({.screen = "home", .size = {320, 600}});
        require(meter.waitUntil(isSettled), "the title did not settle");
    }

    /// How many of these steps were steps of play.
    std::size_t countPlay(std::initializer_list<Work> works) {
        const std::size_t before = meter.getPlay().getCount();
        for (const Work& work : works) meter.stepWith(work);
        return meter.getPlay().getCount() - before;
    }

    FrameMeter meter;
};

}  // namespace

TEST_F(Meter, CountsAsPlayTheSettledStepsThatShowOneScene) {
    EXPECT_EQ(countPlay({NOTHING, NOTHING}), 2);
    EXPECT_EQ(countPlay({NEW_SCENE, NOTHING}), 1) << "the step that puts the scene up is none";
    EXPECT_EQ(countPlay({NEW_SCENE_NEXT, NOTHING, NOTHING}), 1)
        << "nor the one that asks for it, nor the one that puts it up";
}

TEST_F(Meter, CountsNoPlayForTheScreenItSetsOffForUntilThatScreenComes) {
    const struct {
        Work change;
        std::size_t played;
    } CASES[] = {{NEW_SCENE, 3}, {NEW_SCENE_NEXT, 2}};
    for (const auto& [change, played] : CASES) {
        meter.setOff();
        EXPECT_EQ(countPlay({NOTHING, NOTHING}), 0) << "these show the screen before";
        EXPECT_EQ(countPlay({change, NOTHING, NOTHING, NOTHING}), played);
    }
}

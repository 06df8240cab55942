/*
 * Checks on three screen shapes that no visible fruit overlaps the pause button, the score bar or
 * the timer bar, both at the start and after each of three climbs.
 */
#include "tests/play/minigames/MiniGameTest.h"

using namespace vx;

namespace {

/// The squirrel's game on a screen of each shape, the widest and the tallest among them.
class SquirrelFraming : public MiniGameTest, public testing::WithParamInterface<Size> {
protected:
    static std::vector<Rect> bars() {
        // The two texts sit inside their bars, so the parent's box is taken to cover the whole
        // bar.
        return {node("btn_pause").getWorldBox(), node("text_score").getParent()->getWorldBox(),
                node("text_timer").getParent()->getWorldBox()};
    }
    static void expectNoFruitUnderTheBars(const char* when) {
        constexpr int FRUIT = 1459;
        for (const Sprite* sprite : findAll<Sprite>()) {
            // Fruit is known by its tag, and hidden sprites are passed over because they cannot be
            // seen under a bar.
            if (sprite->getTag() != FRUIT || !sprite->isVisibleInTree()) continue;
            for (const Rect& bar : bars())
                EXPECT_FALSE(sprite->getWorldBox().intersects(bar)) << when;
        }
    }
};

}  // namespace

TEST_P(SquirrelFraming, NoFruitHangsUnderTheScoreBarOrThePauseButton) {
    startPlaying({.screen = "ladder", .size = GetParam()});
    expectNoFruitUnderTheBars("at the start");
    for (int climb = 0; climb < 3; ++climb) {
        gamer.play();
        player.wait(0.5);
        expectNoFruitUnderTheBars("after a climb");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, SquirrelFraming,
                         testing::Values(Size{640, 960}, Size{1536, 2048}, Size{1080, 2400}),
                         [](const auto& info) {
                             // The casts give names such as 640x960. A float would print with a
                             // decimal point, which a test name may not hold.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

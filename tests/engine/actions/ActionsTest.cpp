/*
 * Runs actions on a node in simulated time and compares position, scale, opacity or the number of
 * calls with values worked out by hand. The cases cover time left over between repeats, actions
 * running side by side or in sequence, and actions that stop themselves or take no time. A last
 * test samples the easing curves directly, without a scene.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace vx;

namespace {

class Actions : public EngineTest {
protected:
    // The function counts into the fixture, so it must not outlive the test.
    std::function<void()> count() {
        return [this] { ++calls; };
    }

    // The base class is built before this member, so the scene that add needs already exists.
    Node* node = add(Node::create());
    int calls = 0;
};

}  // namespace

TEST_F(Actions, RepeatsCarryLeftOverTime) {
    // A wait of 0.04 s is 2.4 steps of a sixtieth. Rounded up to 3 each time, 25 waits would take
    // 75 steps; with the rest carried over they take 60.
    for (const auto& [wait, times, steps] : {std::tuple{0.1f, 26, 156}, {0.04f, 25, 60}}) {
        calls = 0;
        node->runAction(act::repeat(act::after(wait, count()), times));
        player.wait((steps - 1) * STEP_SECONDS);
        EXPECT_EQ(calls, times - 1);
        player.step();
        EXPECT_EQ(calls, times);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Actions, MovesThatRunTogetherAddUp) {
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::jumpBy(1, {0, -100}, 100, 1));
    player.wait(0.5);
    // Halfway, the move gives {50, 0}. The jump gives {0, -50} plus its full height of 100, and
    // the sum is {50, 50}.
    EXPECT_TRUE(isNear(node->getPosition(), {50, 50}));
    player.wait(0.5);
    EXPECT_TRUE(isNear(node->getPosition(), {100, -100}));
}

TEST_F(Actions, EachStartsFromWhereTheOneBeforeEnded) {
    // The first group lasts as long as its longest part, 0.5 s, and the null entry is skipped.
    // After 1 s the second group is halfway: scale from 2 to 4 gives 3, rotation from 30 to -30
    // gives 0, opacity from 0 to 100 gives 50.
    node->runAction(act::sequence(
        {act::together({act::scaleBy(0.2f, 2), act::rotateBy(0.5f, 30), act::fadeOut(0.1f)}),
         nullptr,
         act::together({act::scaleTo(1, 4), act::rotateTo(1, -30), act::fadeTo(1, 100)})}));
    player.wait(1);
    EXPECT_NEAR(node->getScale().x, 3, 0.01);
    EXPECT_NEAR(node->getRotation(), 0, 0.01);
    EXPECT_EQ(node->getOpacity(), 50);
}

TEST_F(Actions, StoppingFromACallEndsTheRestButRemoveSelfDoesNot) {
    constexpr int TAG = 7;
    // The sequence stops itself by its own tag while running, so its second call must not happen.
    node->runAction(act::sequence({act::call([&] { node->stopAction(TAG); }), act::call(count())}),
                    TAG);
    player.step();
    EXPECT_EQ(calls, 0);
    // The node leaves the scene in this step, yet the sequence still runs to its end. The checks
    // therefore use only the counter and the scene.
    node->runAction(act::sequence({act::removeSelf(), act::call(count())}));
    player.step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(Actions, RepeatingWhatTakesNoTimeDoesNotHang) {
    node->runAction(act::forever(act::call(count())));
    player.step();
    // How often it runs in one step is left open; what matters is that the step returns.
    EXPECT_GT(calls, 0);
}

TEST_F(Actions, AFrameAnimationShowsEachFrameInTurn) {
    writePicture("dot.png", 2, 2, WHITE);
    // Two separate frames of the same picture, so that comparing pointers tells which one is
    // shown.
    const std::vector frames = {SpriteFrame::create(textures().load("dot.png")),
                                SpriteFrame::create(textures().load("dot.png"))};
    Sprite* sprite = add(Sprite::create());
    sprite->runAction(act::animate(FrameAnimation::create(frames, 0.5f)));
    player.wait(0.4);
    EXPECT_EQ(sprite->getFrame(), frames[0]);
    player.wait(0.2);
    EXPECT_EQ(sprite->getFrame(), frames[1]);
    // One null frame makes the whole animation null.
    EXPECT_EQ(FrameAnimation::create({frames[0], nullptr}, 1), nullptr);
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (const Ease ease : {Ease::SineIn, Ease::SineOut, Ease::SineInOut, Ease::BackOut,
                            Ease::BackInOut, Ease::BounceOut}) {
        float before = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float now = applyEase(ease, i / 1000.0f);
            // Only neighbouring samples are compared, so a curve may overshoot 1 on its way, but
            // it may not move more than 0.01 in a thousandth of its time.
            ASSERT_NEAR(now, before, 0.01) << static_cast<int>(ease) << " at " << i;
            before = now;
        }
        // The end must be exactly 1, or an eased action would stop short of its target.
        EXPECT_EQ(before, 1);
    }
}

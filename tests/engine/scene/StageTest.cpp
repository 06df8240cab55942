/*
 * Records the life of scenes in a diary and compares its order with what a change of scene
 * promises. A witness layer inside a scene notes when it enters, settles, leaves, is touched and
 * is destroyed. The fixture starts with scene "a" settled, and after lets time pass and then hands
 * over and empties the diary. A change waits for a step, so a check with no time passed sees what
 * happened before it.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

class Witness : public ColorLayer {
public:
    Witness(const char* name, Diary& diary, Color color = WHITE) : ColorLayer(color), diary(diary) {
        setName(name);
        listenToTouch(TouchListener::Swallow::Yes, [this](Touch&) {
            note("touched");
            return true;
        })->onCancelled = [this](Touch&) { note("cancelled"); };
    }
    // The name belongs to a base class, which is destroyed after this body, so it can still be
    // read here.
    ~Witness() override { note("gone"); }

    void onEnter() override {
        ColorLayer::onEnter();
        note("enters");
    }
    void onTransitionEnd() override {
        ColorLayer::onTransitionEnd();
        note("settles");
    }
    void onExit() override {
        ColorLayer::onExit();
        note("leaves");
    }

private:
    // The diary is held by reference and written to even from the destructor, so it has to outlive
    // the layer.
    void note(const char* event) { diary.push_back(getName() + " " + event); }

    Diary& diary;
};

class Scenes : public EngineTest {
protected:
    Scenes() {
        stage().replace(sceneOf("a", {255, 0, 0}));
        // Lets "a" enter and settle and throws those notes away, so a test starts with an empty
        // diary.
        after(STEP_SECONDS);
    }
    // Members die before the base class, so the diary would be gone when the engine frees the last
    // scenes and their witnesses write "gone". Resetting the engine here keeps that order right.
    ~Scenes() override { engine.reset(); }

    Scene* sceneOf(const char* name, Color color = WHITE) {
        return Scene::createWith(make<Witness>(name, diary, color));
    }
    /// What has been noted since the last call, once this much time has passed.
    Diary after(double seconds) {
        player.wait(seconds);
        // The notes are moved out and replaced by an empty diary, so none is reported twice.
        return std::exchange(diary, {});
    }

    Diary diary;
};

}  // namespace

TEST_F(Scenes, AChangeTakesEffectAtTheNextStep) {
    stage().replace(sceneOf("b"));
    EXPECT_THAT(after(0), IsEmpty());
    EXPECT_THAT(after(STEP_SECONDS), ElementsAre("a leaves", "b enters", "a gone", "b settles"))
        << "what only the old scene used is free by the time the new one settles";
}

TEST_F(Scenes, AFadeGoesThroughBlackAndBlocksInput) {
    stage().replace(sceneOf("b", {0, 0, 255}), 1);
    // The new scene enters as the fade starts, while the old one stays until the fade ends. Both
    // are alive in between.
    EXPECT_THAT(after(STEP_SECONDS), ElementsAre("b enters"));
    player.wait(0.25);
    // A quarter of the way the old red is at half strength. Black comes at the middle, then the
    // new blue rises.
    EXPECT_NEAR(pixelAt({9, 9}).r, 128, 3);
    player.wait(0.25);
    EXPECT_EQ(pixelAt({9, 9}), BLACK);
    player.wait(0.25);
    EXPECT_NEAR(pixelAt({9, 9}).b, 128, 3);
    player.tap({9, 9});
    // Neither scene notes "touched", so the tap was blocked for both.
    EXPECT_THAT(after(0.2), IsEmpty());
    EXPECT_THAT(after(STEP_SECONDS), ElementsAre("a leaves", "a gone", "b settles"))
        << "what only the old scene used is free by the time the new one settles";
}

TEST_F(Scenes, AChangeDuringAFadeCompletesThatFadeFirst) {
    stage().replace(sceneOf("b"), 1);
    after(0.2);
    stage().push(sceneOf("c"));
    // A single step finishes the fade to "b" and then carries out the push. "b" leaves but is not
    // gone, as it waits under "c".
    EXPECT_THAT(after(STEP_SECONDS), ElementsAre("a leaves", "a gone", "b settles", "b leaves",
                                                 "c enters", "c settles"));
}

TEST_F(Scenes, ASceneUnderAPushedOneWaitsPaused) {
    stage().getRunningScene()->runAction(act::after(1, [&] { diary.push_back("rings"); }));
    stage().push(sceneOf("b"));
    // The five seconds cover the alarm's one second several times over, yet it does not ring,
    // because the action stands still with its scene.
    EXPECT_THAT(after(5), ElementsAre("a leaves", "b enters", "b settles"));
    stage().pop();
    EXPECT_THAT(after(0.9), ElementsAre("b leaves", "a enters", "b gone", "a settles"))
        << "a scene that comes back can let go of what only the one over it used";
    // 0.9 and 0.1 make up the full second counted while the scene was on stage.
    EXPECT_THAT(after(0.1), ElementsAre("rings"));
}

TEST_F(Scenes, EveryFadeAndPopEndsOnceTheSceneThatWentIsGoneAndBeforeTheNextSettles) {
    stage().setOnChangeEnd([&] { diary.push_back("change ends"); });
    stage().replace(sceneOf("b"), 1);
    EXPECT_THAT(after(1 + STEP_SECONDS),
                ElementsAre("b enters", "a leaves", "a gone", "change ends", "b settles"));
    stage().push(sceneOf("c"), 0.5);
    // A pushed scene keeps the one below, so nothing is gone here, but the fade still reports its
    // end.
    EXPECT_THAT(after(0.5 + STEP_SECONDS),
                ElementsAre("c enters", "b leaves", "change ends", "c settles"));
    stage().pop();
    EXPECT_THAT(after(STEP_SECONDS),
                ElementsAre("c leaves", "b enters", "c gone", "change ends", "b settles"));
    // As the chooser hands over to the game that it has made ready.
    stage().replace(sceneOf("d"));
    // A replacement without a fade does not call back.
    EXPECT_THAT(after(STEP_SECONDS), ElementsAre("b leaves", "d enters", "b gone", "d settles"));
    // The callback writes to this fixture's diary, so it is taken back before the teardown.
    stage().setOnChangeEnd({});
}

TEST_F(Scenes, ANodeAddedLaterSettlesWithItsScene) {
    stage().getRunningScene()->addChild(make<Witness>("late", diary));
    // The scene has already settled, so a newcomer settles at once, without a step.
    EXPECT_THAT(after(0), ElementsAre("late enters", "late settles"));

    stage().replace(Scene::create(), 1);
    after(0.5);
    stage().getRunningScene()->addChild(make<Witness>("early", diary));
    EXPECT_THAT(after(0), ElementsAre("early enters"));
    // Added in mid-fade, the node waits for the end of the fade and must then hear of it once, not
    // a second time for having come late.
    EXPECT_THAT(after(1), testing::Contains("early settles").Times(1));
}

TEST_F(Scenes, AChangeCancelsTheTouch) {
    player.down({9, 9});
    stage().push(Scene::create());
    player.up();
    // The change is carried out before the release is heard, so the touch ends as cancelled, and
    // it does so while the layer is still on stage.
    EXPECT_THAT(after(0), ElementsAre("a touched", "a cancelled", "a leaves"));
}

TEST_F(Scenes, AllAreReleasedWithTheEngine) {
    stage().push(sceneOf("b"), 1);
    after(0.1);
    engine.reset();
    // Cut off in mid-fade, both scenes still leave before they are freed, and neither settles.
    EXPECT_THAT(diary, ElementsAre("a leaves", "b leaves", "b gone", "a gone"));
    EXPECT_EQ(Ref::getLiveCount(), 0);
}

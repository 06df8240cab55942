/*
 * Loads a small rig from JSON text, plays its movements, and checks where the bones end up, which
 * events are heard and what the caches still hold. The `Rigs` fixture only writes the files, so
 * its tests decide how and when they are loaded; `Doll` goes on to load the rig and put one
 * armature into the scene. Time passes through `player.wait()` and `player.step()`, and movement
 * and frame events end up in one list, `heard`, so that their order can be compared. The expected
 * numbers follow from the positions, durations and keys in the JSON.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/armature/Armature.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/Loader.h"
#include "engine/assets/TextureCache.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// `load()`, `loadAsync()` and `remove()` of the rig cache take this file name, while
// `Armature::create()` and `find()` take the name inside the file, "doll".
const char* const FILE_NAME = "doll.ExportJson";

// The hand is listed before the arm that it follows.
const char* const DOLL = R"({"name": "doll", "texture": "doll.png",
  "frames": {"square": {"rect": [0, 0, 20, 20]}, "wide": {"rect": [0, 0, 40, 20]}},
  "bones": [
    {"name": "hand", "parent": "arm", "position": [50, 0], "displays": [{"frame": "square"}]},
    {"name": "arm", "position": [0, 100], "displays": [{"frame": "wide", "position": [20, 0]}]},
    {"name": "face", "displays": [{"frame": "square"}, {"frame": "wide"}, {"frame": "square"}]},
    {"name": "ghost", "position": [-300, 0], "opacity": 0, "displays": [{"frame": "square"}]},
    {"name": "glow", "position": [0, -300], "displays": [{"particles": "glow.plist"}]}],
  "movements": [
    {"name": "wave", "duration": 1, "tracks": [{"bone": "arm", "property": "rotation",
      "keys": [{"time": 0, "value": 0, "ease": "sineIn"}, {"time": 1, "value": 90}]}]},
    {"name": "blink", "duration": 0.5, "loop": true,
     "tracks": [{"bone": "face", "property": "display",
                 "keys": [{"time": 0, "value": 0}, {"time": 0.3, "value": 1}]}],
     "events": [{"time": 0, "name": "first"}, {"time": 0.3, "name": "shut"},
                {"time": 0.5, "name": "last"}]},
    {"name": "jump", "duration": 1, "blend": 0.5, "tracks": [
      {"bone": "arm", "property": "position", "keys": [{"time": 0, "value": [0, 200]}]},
      {"bone": "arm", "property": "opacity", "keys": [{"time": 0, "value": 100}]}]},
    {"name": "still", "duration": 0}]})";

// Its tests start with nothing loaded, so they can watch the loading itself; whatever needs an
// armature at hand belongs to `Doll`.
class Rigs : public EngineTest {
protected:
    Rigs() {
        writePicture("doll.png", 40, 20, WHITE);
        writePicture("glow.png", 4, 4, WHITE);
        writeFile("glow.plist", R"({"texture": "glow.png", "rate": 10, "life": [1, 1]})");
        writeFile(FILE_NAME, DOLL);
    }
};

class Doll : public Rigs {
protected:
    // The base constructor has written the files by now, which `load()` depends on, and `create()`
    // in turn needs the rig to be loaded.
    Doll() {
        rigs().load(FILE_NAME);
        doll = createDoll();
    }

    // Both kinds of callback lead to `hear()`, so one list shows how movement events and the rig's
    // own frame events interleave. The callbacks write to this fixture.
    Armature* createDoll() {
        Armature* made = add(Armature::create("doll"));
        made->setMovementCallback([this](MovementEvent event, const std::string&) {
            // The event serves as an index, so the words must stand in the order of the
            // enumerators of `MovementEvent`.
            hear(std::array{"start", "complete", "loop"}[static_cast<int>(event)]);
        });
        made->setFrameCallback([this](const std::string& event) { hear(event); });
        return made;
    }

    // The event is written down before the reaction runs, because the reaction may play something
    // else or remove the doll that is calling.
    void hear(const std::string& event) {
        heard.push_back(event);
        if (event == trigger) reaction();
    }

    // Measures what is drawn rather than the bone's own position. The two agree for the hand,
    // whose display has no offset; the arm's display would come out 20 further along the arm. The
    // bone must be showing a display, as a null node is not checked for.
    Vec2 placeOf(const std::string& bone) const {
        return doll->getBone(bone)->getDisplayNode()->getWorldBox().center();
    }

    Armature* doll = nullptr;
    std::vector<std::string> heard;
    std::string trigger;
    // Runs inside the callback when the event named by `trigger` is heard, so a test sets both
    // before it plays.
    std::function<void()> reaction;
};

TEST_F(Doll, BonesFollowTheirParentsAsSoonAsItIsPlaced) {
    doll->setPosition({300, 400});
    doll->setScale(2);
    // At rest the hand is at (0 + 50, 100 + 0) in the doll. Scaled by 2 and moved by (300, 400),
    // that gives (400, 600). No step has passed since the doll was placed, so the positions may
    // not wait for the next update.
    EXPECT_TRUE(isNear(placeOf("hand"), {400, 600}));
    EXPECT_TRUE(isNear(doll->getBone("hand")->getWorldPosition(), {400, 600}));
    // Children keep the order of the file, although the hand's place depends on the arm that is
    // listed after it.
    EXPECT_EQ(doll->getChildren().front(), doll->getBone("hand"));

    doll->getBone("arm")->setOpacity(128);
    // The hand's square spans x from 380 to 420 and the arm's picture ends at 380, so this pixel
    // belongs to the hand alone: it has taken over the arm's opacity.
    EXPECT_NEAR(pixelAt({410, 600}).r, 128, 2);
}

TEST_F(Doll, ItsBoxIsAroundWhatTheFirstFrameShows) {
    // The face reaches down to (-10, -10) and the hand up to (60, 110), which makes 70 by 120.
    // Neither the ghost, whose opacity is 0, nor the particles at (0, -300) widen the box, and nor
    // does the face's second, wider display.
    EXPECT_EQ(doll->getBoundingBox(), (Rect{{-10, -10}, {70, 120}}));
    doll->play("jump");
    player.wait(0.2);
    // After 0.2 of the 0.5 seconds of blending the arm has only come to height 140, yet the box
    // already reaches 210: it is taken from the movement's first frame and not from the pose on
    // the way there.
    EXPECT_EQ(doll->getBoundingBox(), (Rect{{-10, -10}, {70, 220}}));
    doll->setAnchor(anchor::BOTTOM);
    // The anchor is in the middle of the bottom edge, so the box starts half of 70 to the left and
    // at height 0.
    EXPECT_EQ(doll->getBoundingBox(), (Rect{{-35, 0}, {70, 220}}));
}

TEST_F(Doll, AMovementEasesAndHoldsItsLastPoseUntilTheNext) {
    doll->play("wave");
    player.wait(2.0 / 3);
    // The easing gives 1 - cos(2/3 * 90°) = 0.5, so half of the 90 degrees. The hand is then 50 *
    // cos 45° = 35.355 to the right of the arm's joint and as much below it, since positive angles
    // turn clockwise.
    EXPECT_TRUE(isNear(placeOf("hand"), {35.355f, 64.645f})) << "turned by 45 degrees";
    player.wait(2);
    EXPECT_TRUE(isNear(placeOf("hand"), {0, 50}));
    EXPECT_THAT(heard, ElementsAre("start", "complete"));

    doll->play("blink");
    // "blink" has no track for the arm and no blend, so the arm is back in its rest pose at once.
    EXPECT_TRUE(isNear(placeOf("hand"), {50, 100}));
}

TEST_F(Doll, ABlendArrivesFromThePoseBefore) {
    doll->play("jump");
    // Starting a blend moves nothing yet. Halfway through its 0.5 seconds the hand is midway
    // between 100 and 200.
    EXPECT_TRUE(isNear(placeOf("hand"), {50, 100}));
    player.wait(0.25);
    EXPECT_TRUE(isNear(placeOf("hand"), {50, 150}));
    doll->play("jump");
    player.wait(0.25);
    // The second blend starts from the pose reached so far and not from rest: midway between 150
    // and 200 is 175.
    EXPECT_TRUE(isNear(placeOf("hand"), {50, 175}));
}

TEST_F(Doll, EventsFireOnceInEachPassAtAnySpeed) {
    // One second of movement time passes at each speed, which is two passes of 0.5 seconds and the
    // very start of a third. At speed 60 it all falls into a sixtieth of a second, and still no
    // event may be skipped, doubled or reordered.
    for (const float speed : {1.0f, 0.5f, 60.0f}) {
        heard.clear();
        doll->setSpeedScale(speed);
        doll->play("blink");
        player.wait(1 / speed);
        EXPECT_THAT(heard, ElementsAre("start", "first", "shut", "last", "loop", "first", "shut",
                                       "last", "loop", "first"));
    }
}

TEST_F(Doll, TheGameDecidesWhetherAMovementLoops) {
    // The argument overrides the `"loop": true` in the file, so the movement ends with "complete"
    // after one pass.
    doll->play("blink", Armature::Loop::Once);
    player.wait(2);
    EXPECT_THAT(heard, ElementsAre("start", "first", "shut", "last", "complete"));

    heard.clear();
    // A movement of no length must not loop without end inside a single step: it reports one
    // "loop" for the step. The unknown name played next leaves it running and costs one log line.
    doll->play("still", Armature::Loop::Forever);
    doll->play("absent");
    player.step();
    EXPECT_THAT(heard, ElementsAre("start", "loop"));
    EXPECT_THAT(log.missingAssets(), SizeIs(1));
}

TEST_F(Doll, WhatTheGameSetsStaysUntilAKeyForThatProperty) {
    Bone* face = doll->getBone("face");
    Bone* arm = doll->getBone("arm");
    // Opacity 7 goes to the display node at index 0 alone, so it later tells that node apart from
    // the one at index 2, which keeps 255.
    face->getDisplayNode()->setOpacity(7);
    face->setDisplayIndex(2);
    arm->setOpacity(30);
    // "wave" only has keys for the arm's rotation, so the chosen display and the opacity of 30
    // both outlast it.
    doll->play("wave");
    player.wait(0.5);
    EXPECT_EQ(face->getDisplayIndex(), 2);
    EXPECT_EQ(face->getDisplayNode()->getOpacity(), 255);
    EXPECT_EQ(arm->getOpacity(), 30);

    doll->play("blink");
    EXPECT_EQ(face->getDisplayNode()->getOpacity(), 7);
    // Index 9 is beyond the three displays and shows none. It holds at 0.2 seconds and gives way
    // at 0.3, when the next display key is due.
    face->setDisplayIndex(9);
    player.wait(0.2);
    EXPECT_EQ(face->getDisplayNode(), nullptr);
    player.wait(0.1);
    EXPECT_EQ(face->getDisplayIndex(), 1);

    doll->play("jump");
    // "jump" has no display track, but here the display was last set by a key and not by the game,
    // so it falls back to the first one.
    EXPECT_EQ(face->getDisplayIndex(), 0);
    EXPECT_EQ(arm->getOpacity(), 100);
    doll->play("wave");
    // The key in "jump" has replaced the game's 30 for good, so the arm returns to full opacity
    // when a movement without an opacity track begins.
    EXPECT_EQ(arm->getOpacity(), 255);
}

TEST_F(Doll, ADisplayThatTheGameHidStaysHiddenThroughABlink) {
    Node* open = doll->getBone("face")->getDisplayNode();
    open->setVisible(false);
    doll->play("blink");
    player.wait(0.4);
    // Only the wide picture covers x = 15, because the square ends at 10. After 0.6 seconds the
    // second pass is back at the first display, which has to be still hidden.
    EXPECT_EQ(pixelAt({15, 5}), WHITE);
    player.wait(0.2);
    EXPECT_EQ(pixelAt({5, 5}), BLACK);
}

TEST_F(Doll, OnlyAPausedMovementCanBeResumed) {
    doll->play("wave");
    doll->pauseMovement();
    player.wait(2);
    // Even "start" is not heard while paused, so it is reported as the movement advances and not
    // from within `play()`.
    EXPECT_THAT(heard, IsEmpty());
    doll->resumeMovement();
    player.wait(0.5);
    doll->stopMovement();
    // After a stop there is no movement left to pause, so the resume must not bring "wave" back;
    // it would be heard as "complete" within the 2 seconds.
    doll->pauseMovement();
    doll->resumeMovement();
    player.wait(2);
    EXPECT_THAT(heard, ElementsAre("start"));
}

TEST_F(Doll, PlaysOnWhenAddedAgainAndUnderAPausedParent) {
    doll->play("wave");
    player.wait(0.5);
    // Without this reference the doll would be freed when it leaves its parent.
    const RefPtr kept = doll;
    doll->removeFromParent();
    player.wait(1);
    add(doll);
    // The second spent outside the scene does not count, while time under the paused parent does:
    // 0.5 + 0.4 is short of the end, and another 0.1 reaches it.
    scene->pause();
    player.wait(0.4);
    EXPECT_THAT(heard, ElementsAre("start"));
    player.wait(0.1);
    EXPECT_THAT(heard, ElementsAre("start", "complete"));
}

TEST_F(Doll, AnyCallbackMayRemoveItOrPlaySomethingElse) {
    // The fixture's own doll leaves, and each round makes its own.
    doll->removeFromParent();
    for (const std::string event : {"start", "first", "last", "loop", "complete"}) {
        trigger = event;
        // A movement that loops forever never reports "complete", so that case has to play once.
        const auto loop = event == "complete" ? Armature::Loop::Once : Armature::Loop::Forever;
        const WeakPtr victim = createDoll();
        reaction = [&] {
            // Cleared first, because "still" reports a "start" of its own, which would otherwise
            // set off the reaction again.
            trigger = "";
            victim->play("still");
        };
        victim->play("blink", loop);
        player.wait(1);
        // `heard` runs on through all rounds, so only its tail is compared. It also shows that
        // nothing more came from "blink" after the reaction.
        EXPECT_THAT(std::vector(heard.end() - 3, heard.end()),
                    ElementsAre(event, "start", "complete"));

        trigger = event;
        reaction = [&] {
            // Clearing the callback destroys a function that may be running at this moment, and
            // removing the doll drops its last owner; the caller has to survive both.
            victim->setMovementCallback(nullptr);
            victim->removeFromParent();
        };
        victim->play("blink", loop);
        player.wait(1);
        EXPECT_EQ(heard.back(), event);
        EXPECT_EQ(victim.get(), nullptr);
    }
}

TEST_F(Doll, KeepsItsRigWhenTheFileIsRemovedAndThenFreesThePicture) {
    // The cache forgets the rig, so no new doll can be made, but the existing one still owns what
    // it plays and draws.
    rigs().remove(FILE_NAME);
    textures().removeUnused();
    EXPECT_EQ(Armature::create("doll"), nullptr);
    doll->play("wave");
    player.wait(1);
    // After a quarter turn the hand's square is around (0, 50), where nothing was drawn at rest.
    EXPECT_EQ(pixelAt({5, 50}), WHITE);

    doll->removeFromParent();
    player.step();
    textures().removeUnused();
    EXPECT_EQ(Texture::getTotalBytes(), 0u);
}

TEST_F(Rigs, ABackgroundLoadDeliversAlthoughTheFileIsRemovedMeanwhile) {
    int completions = 0;
    // The second time round the file is in the cache when the loads begin.
    for (int round = 1; round <= 2; ++round) {
        for (int twice = 0; twice < 2; ++twice)
            rigs().loadAsync(FILE_NAME, scene, [&] { ++completions; });
        // Comes before any delivery. The removal must neither cancel the loads nor keep their
        // result out of the cache.
        rigs().remove(FILE_NAME);
        player.step();
        EXPECT_EQ(completions, 2 * round);
        EXPECT_NE(Armature::create("doll"), nullptr);
    }
    rigs().remove(FILE_NAME);
    // Two loads of one file register it once, so a single removal is enough.
    EXPECT_EQ(rigs().find("doll"), nullptr);
}

TEST_F(Rigs, ABackgroundLoadLetsItsPictureGoOnceGlHasItWhileTheWorkersAreBusy) {
    const std::size_t before = Texture::Pixels::getLiveBytes();
    std::optional<std::size_t> alive;
    rigs().loadAsync(FILE_NAME, nullptr, [&] { alive = Texture::Pixels::getLiveBytes(); });
    loader().waitForWork();
    // As while the rest of a screen's files decode.
    std::promise<void> opening;
    const std::shared_future<void> opened = opening.get_future().share();
    // Every heavy worker is now blocked, so pixels that needed one of them to be released would
    // still be counted after `deliver()`.
    for (std::size_t index = 0; index < Loader::HEAVY_WORKERS; ++index)
        loader().run(
            nullptr, [opened] { opened.wait(); }, [] {});
    loader().deliver();
    const std::size_t afterwards = Texture::Pixels::getLiveBytes();
    // Releases the workers before the assertions, because a failed `ASSERT_TRUE` leaves the test
    // at once.
    opening.set_value();

    ASSERT_TRUE(alive.has_value());
    EXPECT_EQ(*alive, before);
    EXPECT_EQ(afterwards, before);
    EXPECT_NE(Armature::create("doll"), nullptr);
}

TEST_F(Rigs, AFailedBackgroundLoadCompletesAfterOneLine) {
    writeFile("noPicture", R"({"name": "a", "texture": "absent.png"})");
    writeFile("noParent", R"({"name": "a", "texture": "doll.png",
                              "bones": [{"name": "b", "parent": "c"}]})");
    // The faults are an unreadable path, a picture that does not exist and a bone whose parent is
    // not in the rig. Each must complete and log exactly one line, and nothing may be left waiting
    // for a result.
    for (const char* file : {"absent", "noPicture", "noParent"}) {
        log.clear();
        bool completed = false;
        rigs().loadAsync(file, nullptr, [&] { completed = true; });
        player.step();
        EXPECT_TRUE(completed) << file;
        EXPECT_THAT(log.missingAssets(), SizeIs(1)) << file;
    }
}

TEST_F(Rigs, TwoFilesWithOneRigNameAreRemovedSeparately) {
    writeFile("twin", R"({"name": "doll", "texture": "doll.png"})");
    ASSERT_TRUE(rigs().load(FILE_NAME) && rigs().load("twin"));
    // The rig loaded last answers to the name. Removing its file uncovers the earlier one again,
    // with its five bones.
    EXPECT_THAT(Armature::create("doll")->getBones(), IsEmpty());
    rigs().remove("twin");
    EXPECT_THAT(Armature::create("doll")->getBones(), SizeIs(5));
}

TEST_F(Rigs, APreloadLeavesItsRigsAndPicturesLoadedOnceAndSkipsWhatIsMissing) {
    writePicture("other.png", 4, 4, WHITE);
    const std::vector<std::string> files = {FILE_NAME, "absent.ExportJson"};
    const std::vector<std::string> pictures = {"other.png", "absent.png"};
    rigs().preload(files, pictures);
    EXPECT_NE(Armature::create("doll"), nullptr);
    EXPECT_NE(textures().find("other.png"), nullptr);
    // One line for each absent entry, and neither keeps the others from loading.
    EXPECT_THAT(log.missingAssets(), SizeIs(2));

    rigs().remove(FILE_NAME);
    int completions = 0;
    rigs().preloadAsync(files, pictures, nullptr, [&] { ++completions; });
    // Nothing is delivered before the step, and then one completion stands for the whole batch,
    // absent entries included.
    EXPECT_EQ(rigs().find("doll"), nullptr);
    player.step();
    EXPECT_EQ(completions, 1);
    EXPECT_NE(Armature::create("doll"), nullptr);
}

}  // namespace

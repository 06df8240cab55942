/*
 * Follows patients through the waiting room: they come in, sit down, lose patience, and are
 * treated or replaced. Tests address them by level, 0 to 3, and tell them apart by model number,
 * since the newcomer at a level has another model. Weak pointers show when a patient or a room has
 * really gone. Several tests take files away before entering, to see that the room still opens and
 * leads on.
 */
#include "Classes/treatment/CustomLevelLayer.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/ui/LoadingBar.h"
#include "tests/support/ClinicTest.h"

using namespace vx;
using testing::ElementsAre;

namespace {

class WaitingRoom : public ClinicTest {
protected:
    void enter() {
        start({.screen = "waiting-room"});
        waitFor<WaitingRoomScene>();
    }
    // The armature is named after the patient's model, so the name has to be built anew when
    // someone else takes the place. There must be a patient at this level.
    static std::string movementOf(int level) {
        const auto name = "model_" + std::to_string(patientFor(level)->getModelIndex());
        return patientFor(level)->find<Armature>(name)->getMovement();
    }
    // The models by level, with 0 for a level that has no patient.
    static std::vector<int> models() {
        std::vector<int> found;
        for (int level = 0; level < 4; ++level)
            found.push_back(patientFor(level) ? patientFor(level)->getModelIndex() : 0);
        return found;
    }
};

}  // namespace

TEST_F(WaitingRoom, FromLaunchThroughATreatmentAndBackToThoseWhoStillWait) {
    start();
    waitForTitle();
    pressPlay();
    waitFor<WaitingRoomScene>();
    EXPECT_THAT(models(), ElementsAre(1, 2, 3, 4));

    // Level 2 is seated while level 3 is still on the way, which the last check of this test
    // relies on.
    waitUntilSeated(2);
    tapPatient(1);
    const float firstHad = patientFor(0)->getLeftTime();
    EXPECT_LT(firstHad, 12);
    // This is the tip for ten seconds or more.
    EXPECT_EQ(WaitingRoomScene::getCurrentTip(), 0.1f);
    // Neither a button nor another patient answers any more.
    press("btn_home");
    player.tap(patientFor(0)->getPosition() + Vec2{0, -170});

    waitFor<CustomLevelLayer>();
    EXPECT_TRUE(heard("Levels/VoiceOver/story2_1.mp3"));
    EXPECT_EQ(CustomLevelLayer::getCurrentLevelIndex(), 1);
    EXPECT_EQ(CustomLevelLayer::getCurrentModelIndex(), 2);
    press("btn_map");
    press("btn_yes");

    waitFor<WaitingRoomScene>();
    // Model 5, the next after the first four, has taken the place of the treated patient. The
    // others are kept.
    EXPECT_THAT(models(), ElementsAre(1, 5, 3, 4));
    EXPECT_NEAR(patientFor(0)->getLeftTime(), firstHad, 0.05);
    EXPECT_EQ(patientFor(0)->getPosition(), patientFor(0)->getTargetPoint());
    EXPECT_EQ(patientFor(3)->getPosition(), patientFor(3)->getLeavePoint()) << "had not sat down";
}

TEST_F(WaitingRoom, APatientGrowsImpatientLeavesAndIsReplaced) {
    enter();
    const WeakPtr<Person> first = &waitUntilSeated(0);
    // A patient has 15 seconds, so each 4.5 take 30 percent off the bar: 70, 40, 10.
    for (const auto& [movement, percent] : {std::pair{"cry", 70}, {"angry", 40}, {"cry", 10}}) {
        player.wait(4.5);
        EXPECT_EQ(movementOf(0), movement);
        EXPECT_NEAR(first->find<LoadingBar>("ProgressBar")->getPercent(), percent, 1);
    }
    // 13.5 seconds have gone, and these 1.6 make 15.1, just past the patient's time.
    player.wait(1.6);
    player.tap(first->getPosition() + Vec2{0, -170});
    EXPECT_EQ(patientFor(1)->getClickEnable(), true) << "a tap comes too late";

    // The weak pointer turns null when the patient is destroyed, and only then can the one found
    // at level 0 be the newcomer.
    ASSERT_TRUE(player.waitUntil([&] { return !first; }, 5));
    EXPECT_EQ(waitUntilSeated(0).getModelIndex(), 5);
    EXPECT_EQ(patientFor(0)->getLeftTime(), 15);
}

TEST_F(WaitingRoom, TheTipFollowsTheTimeLeft) {
    // Both limits belong to the higher tip: 10 still gives 0.1 and 5 still gives 0.05, while a
    // hundredth less drops to the next.
    for (const auto& [secondsLeft, tip] :
         {std::pair{10.0f, 0.1f}, {9.99f, 0.05f}, {5, 0.05f}, {4.99f, 0}}) {
        // Each case needs a fresh room, because after a tap on a patient the room takes no more.
        enter();
        waitUntilSeated(0).setLeftTime(secondsLeft);
        tapPatient(0);
        EXPECT_EQ(WaitingRoomScene::getCurrentTip(), tip) << secondsLeft;
    }
}

TEST_F(WaitingRoom, TheBubbleCanBeTappedToo) {
    enter();
    player.tap(waitUntilSeated(0).find("box")->getWorldBox().center());
    EXPECT_EQ(movementOf(0), "stand_up");
}

TEST_F(WaitingRoom, WithoutSofasThereAreNoPatientsAndTheWayHomeIsOpen) {
    takeAway(WaitingRoomScene::SHEET);
    enter();
    EXPECT_THAT(models(), ElementsAre(0, 0, 0, 0));
    press("btn_home");
    waitForTitle();
}

TEST_F(WaitingRoom, APatientWhoCannotBeBuiltDoesNotTakeAnotherOnesPlace) {
    takeAway("WaitingRoomScene/model_2");
    WaitingRoomScene::updateLevelPerson(0, 1, 8);
    WaitingRoomScene::updateLevelPerson(1, 2, 8);
    enter();
    // Level 1 stays empty. The patient of level 0 must neither move up nor appear twice.
    EXPECT_THAT(models(), ElementsAre(1, 0, 3, 4)) << "the table still shows model 1 waiting";
}

TEST_F(WaitingRoom, WithoutItsStoryPictureTheTreatmentStillOpens) {
    takeAway("WaitingRoomScene/story");
    enter();
    tapPatient(0);
    waitFor<CustomLevelLayer>();
}

TEST_F(WaitingRoom, ATreatmentThatCannotBeBuiltLeadsToAFreshRoom) {
    useOwnResources();
    enter();
    // The treatment fails into another scene of the same type, so only the end of this one proves
    // that the room is new.
    const WeakPtr<Node> oldRoom = findFirst<WaitingRoomScene>();
    takeAway("loading");
    // The loading cover's picture is kept once loaded, so the cache has to forget it too.
    textures().clear();
    tapPatient(0);
    ASSERT_TRUE(player.waitUntil([&] { return !oldRoom; }));
    EXPECT_EQ(waitUntilSeated(0).getModelIndex(), 5);
}

TEST_F(WaitingRoom, EveryScreenComesBackFromTheBackground) {
    for (const char* screen : {"home", "waiting-room", "map", "story", "level1"}) {
        SCOPED_TRACE(screen);
        start({.screen = screen});
        player.wait(4);
        const Scene* scene = stage().getRunningScene();
        const bool hadMusic = audio().isMusicPlaying();
        // Engine time must stand still in the background, or a minute away would use up the
        // patience of everyone waiting.
        const double time = Engine::get().getTime();

        player.goToBackground();
        player.wait(60);
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_EQ(Engine::get().getTime(), time);

        player.returnToForeground();
        player.wait(0.1);
        // Music comes back only where it was playing before; a silent screen has to stay silent.
        EXPECT_EQ(audio().isMusicPlaying(), hadMusic);
        EXPECT_EQ(stage().getRunningScene(), scene);
        EXPECT_EQ(findVisible("__SplashScreen__"), nullptr);
    }
}

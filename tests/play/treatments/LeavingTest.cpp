/*
 * Plays treatments up to an awkward moment, leaves them by the skip, map or done button, and
 * checks that the waiting room comes up with the right events sent. Later tests hold back loading,
 * take away or rewrite files, or visit the mini-games in mid-treatment. Files are altered before
 * the level is entered, so that loading meets the gap. After that the player's clock decides how
 * far a tool has got when a button is pressed.
 */
#include "Classes/app/Progress.h"
#include "Classes/app/Screens.h"
#include "Classes/levels/Level3_2.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/Loader.h"
#include "engine/assets/TextureCache.h"
#include "tests/support/TreatmentTest.h"

using namespace vx;

namespace {

/// The tools are used in turn, and then the level is left `delay` seconds later.
struct Moment {
    const char* name;
    int level;
    std::vector<std::string> tools;
    double delay = 0;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

// A delay can stop a tool just short of its end: a drilled cavity opens 2.5 to 2.65 seconds after
// the drill is used, so 2.3 leaves while the drill is still at work.
const Moment MOMENTS[] = {
    {"TwoToolsWorking", 1, {"pump", "polisher"}, 2},
    {"FlavoursOpen", 1, {"alcohol"}},
    {"DrillFinishing", 2, {"hhandpiece"}, 2.3},
    {"SecondStageOverAPump", 3, {"pump", "magnifier", "knife"}},
    {"JawsAboutToDropTheCrown", 3, {"magnifier", "knife", "separator", "slicer1", "jaw1"}, 1.6},
    {"RongeurRocking", 4, {"rongeur"}, 1.7},
    {"ColoursOpen", 4, {"dentalforcep"}},
    {"GlueAboutToOpenTheJewels", 4, {"glue"}, 1},
};

class LeavingMidWork : public TreatmentTest, public testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {
        enter(GetParam().level);
        for (const std::string& name : GetParam().tools) {
            // The cut comes between the knife and the separator. The loop tries it before every
            // tool and ignores the result, so steps with nothing to cut simply pass.
            dentist.cut();
            use(name);
        }
        player.wait(GetParam().delay);
    }

    // Waits for the arrival first, since the counts are final only once the level has gone. The
    // tool manager is one shared instance, so a tool left behind would still be listed in it.
    void expectCleanArrival() {
        waitFor<WaitingRoomScene>();
        EXPECT_EQ(eventsSent("levelfinish"), 0);
        EXPECT_FALSE(heard("Sounds/Public/leveldone.mp3"));
        EXPECT_THAT(ToolManager::getInstance()->getTools(), testing::IsEmpty());
    }
};

TEST_P(LeavingMidWork, BySkipping) {
    // Read before the skip, which takes the second stage away. The tolerance admits 0.04 to 0.16
    // seconds from there, and 0.74 to 0.86 from a first stage.
    const bool fromSecondStage = findFirst<Level3_2>();
    confirm("btn_skip");
    EXPECT_NEAR(secondsToLeave(), fromSecondStage ? 0.1 : 0.8, 0.06);
    EXPECT_EQ(eventsSent("skip"), 1);
    expectCleanArrival();
}

TEST_P(LeavingMidWork, ByTheMapButton) {
    confirm("btn_map");
    EXPECT_LT(secondsToLeave(), 0.05);
    EXPECT_EQ(eventsSent("exit"), 1);
    expectCleanArrival();
}

INSTANTIATE_TEST_SUITE_P(, LeavingMidWork, testing::ValuesIn(MOMENTS));

using Leaving = TreatmentTest;

TEST_F(Leaving, TheWaitingRoomLetsTheTreatmentsPicturesGoOnceItHasCome) {
    enter(1);
    const std::vector<std::string> treatmentOnly = {"Levels/Level1/level1_bg1.jpg",
                                                    "Levels/Level1/level1_images1.png"};
    // Shows that the pictures were there to begin with; otherwise a misspelt path would pass the
    // check for null below.
    for (const std::string& picture : treatmentOnly) ASSERT_NE(textures().find(picture), nullptr);
    confirm("btn_map");
    waitFor<WaitingRoomScene>();
    player.wait(2);
    for (const std::string& picture : treatmentOnly)
        EXPECT_EQ(textures().find(picture), nullptr) << picture;
}

TEST_F(Leaving, ASkipEndsTheWorkInProgress) {
    enter(1);
    use("pump", "saliva_1");
    confirm("btn_skip");
    player.wait(0.15);
    // Read 0.15 seconds after the skip and again at 0.65, both within the 0.8 seconds that a first
    // stage takes to leave. A pump still at work would change the opacity in between.
    const int opacity = opacityOf("saliva_1");
    player.wait(0.5);
    EXPECT_EQ(opacityOf("saliva_1"), opacity);
}

TEST_F(Leaving, TheMapButtonJustAfterDoneLeavesOnceAndWithoutFireworks) {
    enter(1);
    ASSERT_TRUE(dentist.treatPatient());
    press("btn_done");
    player.wait(0.5);
    confirm("btn_map");
    waitFor<WaitingRoomScene>();
    EXPECT_EQ(eventsSent("exit"), 1);
    EXPECT_EQ(eventsSent("levelfinish"), 0);
}

TEST_F(Leaving, ASkipThatMeetsTheEndOfTheSecondStageStillLeaves) {
    enter(3);
    use("magnifier");
    while (tool("needle").isEnabled() && now() < 120) dentist.takeNextStep();
    // Opens the question but leaves it unanswered until the needle has faded below 20, so that the
    // yes falls while the second stage is closing by itself.
    press("btn_skip");
    ASSERT_TRUE(player.waitUntil([] { return opacityOf("needle") < 20; }));
    press("btn_yes");
    EXPECT_LT(secondsToLeave(), 0.2);
}

using Loading = TreatmentTest;

TEST_F(Loading, TheAdCoverWaitsForLoadsThatOutlastTheFade) {
    // Held before the start, so the loads cannot finish however long the test waits. The counts of
    // one after the release show that the tap in between started nothing twice.
    loader().setHeld(true);
    start({.screen = "level3", .withHost = false});
    player.wait(2);
    player.tap({320, 480});
    EXPECT_FALSE(stage().isChanging());
    EXPECT_EQ(findFirst<ToolPageControl>(), nullptr);
    EXPECT_EQ(findFirst<SplashScreen>(), nullptr);

    loader().setHeld(false);
    player.wait(0.5);
    EXPECT_EQ(findAll<ToolPageControl>().size(), 1);
    EXPECT_EQ(findAll<SplashScreen>().size(), 1);
}

struct Loss {
    const char* name;
    int level;
    const char* resource;
    const char* tool = nullptr;  ///< One that needs it.
};

void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.name;
}

class MissingAsset : public TreatmentTest, public testing::WithParamInterface<Loss> {};

TEST_P(MissingAsset, IsLoggedAndTheLevelCanStillBeLeft) {
    takeAway(GetParam().resource);
    enter(GetParam().level);
    if (GetParam().tool) use(GetParam().tool);
    // The number of steps is fixed because a level that lacks something may never be finished, and
    // waiting for the done button could then go on forever.
    for (int step = 0; step < 300; ++step) dentist.takeNextStep();
    EXPECT_THAT(log.missingAssets(), testing::Not(testing::IsEmpty()));

    if (Dentist::isDoneButtonShown()) {
        press("btn_done");
    } else {
        confirm("btn_skip");
    }
    waitFor<WaitingRoomScene>();
}

const Loss LOSSES[] = {
    {"Patient", 4, "Levels/Level4/level4_body_1"},
    {"Tools", 4, "Levels/Level4/level4_1_tools.csv"},
    {"ToolTip", 2, "Levels/tool_tip", "scraper"},
    {"Particles", 1, "Levels/particles", "brush"},
    {"Magnifier", 3, "Levels/Level3/magnifier", "magnifier"},
};

INSTANTIATE_TEST_SUITE_P(, MissingAsset, testing::ValuesIn(LOSSES));

using Damage = TreatmentTest;

TEST_F(Damage, WorkGoesOnWithoutItsPictures) {
    enter(2);
    // The frames that nothing shows yet, which no screen lets go of while its treatment is there.
    frames().removeUnused();
    use("hhandpiece", "cavity_1");
    use("composite", "cavity_1");
    player.wait(3);
    EXPECT_TRUE(tool("composite").isVisible());
    EXPECT_THAT(log.linesWith("tool3_hhandpiece_2.png"), testing::SizeIs(1));
    log.clear();
}

TEST_F(Damage, ACavityWithoutAFillingBoneIsFilledAllTheSame) {
    rewrite("Levels/Level2/level2_body_1/level2_body_1.ExportJson", "gaoyao_2", "other");
    enter(2);
    EXPECT_TRUE(dentist.treatPatient());
    EXPECT_TRUE(log.has("missing asset: gaoyao_2"));
}

TEST_F(Damage, APatientWhoCannotCalmDownStillGoesHome) {
    rewrite("Levels/Level1/level1_body_1/level1_body_1.ExportJson", "calm", "other");
    enter(1);
    ASSERT_TRUE(dentist.treatPatient());
    press("btn_done");
    waitFor<WaitingRoomScene>();
}

// A rinse normally waits for a flavour to be picked. With nothing to pick from, that wait must not
// block the map button.
TEST_F(Damage, ARinseWithoutItsChooserLeavesTheWayOutOpen) {
    rewrite("UI/level_1.ExportJson", "box_items_abs", "other");
    rewrite("UI/level_1.ExportJson", "ScrollView", "another");
    enter(1);
    use("alcohol");
    EXPECT_TRUE(log.has("missing asset: box_items_abs"));
    confirm("btn_map");
    waitFor<WaitingRoomScene>();
}

using MiniGamesVisit = TreatmentTest;

TEST_F(MiniGamesVisit, TheTreatmentGoesOnAfterwardsWithTheNewBalance) {
    enter(3);
    use("magnifier");
    use("knife");
    dentist.cut();
    use("separator");
    press("coin_add");
    ASSERT_TRUE(player.waitUntil([] { return !findFirst<Level3_2>() && !stage().isChanging(); }));
    ASSERT_TRUE(player.waitUntil([] { return !findFirst<SplashScreen>(); }));
    // Added while the treatment is off the stage, so it has to read the balance afresh on its
    // return. The exact 25 also relies on a balance of 0 at the start.
    Progress::addCoins(25);
    press("btn_back");

    waitFor<Level3_2>();
    EXPECT_EQ(textOf("text_coin"), "25");
    EXPECT_TRUE(dentist.treatPatient());
}

TEST_F(MiniGamesVisit, IsNotOfferedOnceTheLevelIsEnding) {
    enter(1);
    confirm("btn_skip");
    press("coin_add");
    // One step is enough to show a change begun by the press; a longer wait would run into the
    // leaving that the skip itself brings.
    player.step();
    EXPECT_FALSE(stage().isChanging());
}

}  // namespace

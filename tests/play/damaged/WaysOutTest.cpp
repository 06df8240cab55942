/*
 * Takes one asset away, then launches and checks that the screen which wanted it still runs and
 * can be left. takeAway comes before start in each test, so that the asset is already gone when
 * the game loads.
 */
#include "Classes/app/Screens.h"
#include "Classes/clinic/HomeScene.h"
#include "tests/support/ClinicTest.h"
#include "tools/players/Gamer.h"

using WaysOut = ClinicTest;

TEST_F(WaysOut, WithoutItsPausePopupAMiniGamePlaysOn) {
    takeAway("UI/minipopup_pause.ExportJson");
    start({.screen = "mouse"});
    ASSERT_TRUE(Gamer(player).passRules());
    press("btn_pause");
    // The text is noted after the press on pause, so a different text two seconds later means the
    // clock still runs.
    const std::string time = textOf("text_timer");
    player.wait(2);
    EXPECT_NE(textOf("text_timer"), time);
}

TEST_F(WaysOut, WithoutTheChooserAMiniGameLeadsBackToTheScreenBelow) {
    takeAway(LOADING_PICTURE);
    start({.screen = "mouse"});
    ASSERT_TRUE(Gamer(player).passRules());
    press("btn_pause");
    player.wait(2.5);
    press("btn_exit");
    waitFor<HomeScene>();
}

class TitleWithoutARig : public ClinicTest, public testing::WithParamInterface<std::string> {};

TEST_P(TitleWithoutARig, FollowsTheLogoInTimeAndCanBeLeft) {
    takeAway("HomeScene/" + GetParam() + "/" + GetParam() + ".ExportJson");
    start();
    player.wait(7.1);
    // Must hold before the back press, so that the question answered below is the title's and not
    // the logo's.
    ASSERT_NE(findFirst<HomeScene>(), nullptr);
    player.wait(3);
    player.pressBack();
    press("btn_yes");
    EXPECT_TRUE(driver->hasEnded());
}

INSTANTIATE_TEST_SUITE_P(, TitleWithoutARig, testing::Values("Animation_logo", "BtnPlayAnimation"),
                         [](const auto& rig) { return rig.param; });

TEST_F(WaysOut, WithoutTheLogoOfTheTitleItsPlayButtonLeadsOn) {
    takeAway("HomeScene/Animation_logo/Animation_logo.ExportJson");
    start({.screen = "home"});
    waitForTitle();
    pressPlay();
    waitFor<WaitingRoomScene>();
}

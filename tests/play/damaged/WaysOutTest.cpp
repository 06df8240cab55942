#include "Classes/app/Screens.h"
#include "Classes/clinic/HomeScene.h"
#include "tests/support/GameTest.h"
#include "tools/players/Gamer.h"

using WaysOut = GameTest;

TEST_F(WaysOut, WithoutItsPausePopupAMiniGamePlaysOn) {
    takeAway("UI/minipopup_pause.ExportJson");
    start({.screen = "mouse"});
    ASSERT_TRUE(Gamer(player).passRules());
    press("btn_pause");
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

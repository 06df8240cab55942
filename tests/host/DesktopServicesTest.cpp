/*
 * Checks what the desktop shows in place of ads and Java pages: a cover for an ad goes away almost
 * at once, and the pages are messages that a button or the back key closes. The fixture starts the
 * game and waits out the logo's fade, then the tests open a cover or a message over it and let
 * time pass through player.
 */
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/services/AdsManager.h"
#include "Classes/services/HostPages.h"
#include "Classes/services/PWXMoreGameManager.h"
#include "tests/support/GameTest.h"

namespace {

using namespace vx;
using testing::HasSubstr;

/// Runs over the logo, which does nothing of its own for five seconds after its fade.
class DesktopStandIns : public GameTest {
protected:
    void SetUp() override {
        start();
        // Gets past the fade. The longest test then waits 1.9 + 0.2 = 2.1 seconds, well within the
        // quiet five.
        player.wait(2.1);
    }

    static void cover(SplashScreen* splash) {
        splash->loadAdOnly();
        stage().getRunningScene()->addChild(splash);
    }
};

TEST_F(DesktopStandIns, AnAdCoverIsReleasedWithinATenthOfASecond) {
    for (ADS_TYPE type : {ADS_CROSSPROMO, ADS_INTERSTITIAL}) {
        cover(SplashScreen::create(type));
        player.wait(0.1);
        EXPECT_FALSE(SplashScreen::isSplashScreenExist()) << type;
        EXPECT_FALSE(AdsManager::getInstance()->isFullScreenShowing());
    }
}

TEST_F(DesktopStandIns, APlainCoverKeepsItsOwnTime) {
    cover(SplashScreen::create());
    // The two checks lie on either side of two seconds: present at 1.9, gone by 2.1.
    player.wait(1.9);
    EXPECT_TRUE(SplashScreen::isSplashScreenExist());
    player.wait(0.2);
    EXPECT_FALSE(SplashScreen::isSplashScreenExist());
}

TEST_F(DesktopStandIns, EachPageIsAMessageThatItsButtonCloses) {
    HostPages::showPrivacy();
    EXPECT_THAT(textOf("text"), HasSubstr("collects nothing and sends nothing"));
    press("btn_ok");

    PWXMoreGameManager::getInstance()->show(MORE_GAMES_FROM_TITLE);
    EXPECT_THAT(textOf("text"), HasSubstr("No other games"));
    press("btn_ok");
    EXPECT_EQ(findVisible("text"), nullptr);
}

TEST_F(DesktopStandIns, TheBackKeyClosesAMessageWithoutReachingTheScreenBelow) {
    bool reached = false;
    VNLayer* screen = create<VNLayer>();
    // The assignment is also the result, so a call would both leave its mark and return true.
    screen->setBackFunc([&] { return reached = true; });
    stage().getRunningScene()->addChild(screen);

    HostPages::showPrivacy();
    player.pressBack();
    EXPECT_EQ(findVisible("text"), nullptr);
    EXPECT_FALSE(reached);
}

}  // namespace

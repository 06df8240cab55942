/*
 * Runs the title screen with a real JVM behind its services and compares the calls that arrive
 * there with what was pressed. It also plays the part of Java, opening and closing an ad to see
 * whether the buttons wait for it.
 */
#include "tests/java/JavaHost.h"
#include "tests/support/ClinicTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class TitleScreenOnAPhone : public ClinicTest {
protected:
    TitleScreenOnAPhone() {
        start({.screen = "home", .withHost = false});
        waitForTitle();
    }

    /// What Java was asked when the button was pressed.
    JavaHost::Calls callsFor(const std::string& button) {
        // Drops what came in earlier, so that only the calls of this press are returned.
        java.takeCalls();
        press(button);
        player.wait(0.6);
        return java.takeCalls();
    }

    // As a member it is built before the constructor's body runs, so the services are handed over
    // by the time the game starts.
    JavaHost java;
};

}  // namespace

TEST_F(TitleScreenOnAPhone, ItsCallsReachTheServices) {
    EXPECT_THAT(java.takeCalls(), IsSupersetOf({"AnalyticsCenterJni.sendScreenEvent(vexal1.0_home)",
                                                "MoreGamesJni.init()", "CrosspromoAdsJni.show()"}));
    EXPECT_THAT(callsFor("btn_moregames"), ElementsAre("MoreGamesJni.show(2, {})"));
    EXPECT_THAT(callsFor("btn_privacy"), Contains("AppActivity.showPravicyPage()"));
    player.pressBack();
    EXPECT_THAT(callsFor("btn_yes"), ElementsAre("SystemFunction.endSession()"));
    EXPECT_TRUE(driver->hasEnded());
}

TEST_F(TitleScreenOnAPhone, ACoverWaitsForAnOpenAd) {
    player.goToBackground();
    player.returnToForeground();
    java.takeCalls();
    player.wait(3.3);
    EXPECT_THAT(java.takeCalls(), ElementsAre("CrosspromoAdsJni.show()"));

    java.openAd("Crosspromo");
    // However long the ad stays open, the play button must not answer; it does so only after the
    // ad has closed.
    player.wait(20);
    pressPlay();
    EXPECT_FALSE(heard("Sounds/StartPage/play.mp3"));

    java.closeAd("Crosspromo");
    player.wait(0.1);
    pressPlay();
    EXPECT_TRUE(heard("Sounds/StartPage/play.mp3"));
}

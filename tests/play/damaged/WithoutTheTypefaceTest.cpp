/*
 * Plays through several screens with the typeface gone and checks that their buttons still lead
 * out. The fixture removes the font before any test body runs, and each test finishes by checking
 * that the log reported it missing.
 */
#include "Classes/clinic/StoryScene.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/treatment/CustomLevelLayer.h"
#include "tests/support/ClinicTest.h"

/// Every text of the game is in one typeface. Without it the texts stay blank, and every screen
/// still has its ways out.
class WithoutTheTypeface : public ClinicTest {
protected:
    WithoutTheTypeface() { takeAway("fonts/Vexal-ExtraBold.otf"); }

    // Without this check the tests would also pass with the font in place, and would prove nothing
    // about its absence.
    void expectItWasMissed() { EXPECT_TRUE(log.has("missing asset: fonts/Vexal-ExtraBold.otf")); }
};

TEST_F(WithoutTheTypeface, TheTitleAsksBeforeTheGameEnds) {
    start();
    waitForTitle();
    player.pressBack();
    press("btn_yes");
    EXPECT_TRUE(driver->hasEnded());
    expectItWasMissed();
}

TEST_F(WithoutTheTypeface, TheWaitingRoomLeadsBackToTheTitle) {
    start();
    waitForTitle();
    pressPlay();
    waitFor<WaitingRoomScene>();
    // Sixty is the balance of a fresh start.
    EXPECT_EQ(textOf("text_coin"), "60") << "a blank text still holds what it would show";
    press("btn_home");
    waitForTitle();
    expectItWasMissed();
}

TEST_F(WithoutTheTypeface, ATreatmentLeadsBackToTheWaitingRoom) {
    start({.screen = "level1"});
    waitFor<CustomLevelLayer>();
    player.wait(4);
    press("btn_map");
    press("btn_yes");
    waitFor<WaitingRoomScene>();
    expectItWasMissed();
}

TEST_F(WithoutTheTypeface, TheChooserLeadsBackToTheScreenThatOpenedIt) {
    start({.screen = "waiting-room"});
    waitFor<WaitingRoomScene>();
    press("btn_mini");
    waitFor<MiniGamesScene>();
    press("btn_back");
    waitFor<WaitingRoomScene>();
    // The chooser must be gone, not merely covered by the waiting room.
    EXPECT_EQ(findFirst<MiniGamesScene>(), nullptr);
    expectItWasMissed();
}

TEST_F(WithoutTheTypeface, TheStoryCanBeSkippedToTheWaitingRoom) {
    start({.screen = "story"});
    waitFor<StoryScene>();
    EXPECT_EQ(textOf("text"), "In New York, there lived a group of superheroes.");
    // Five presses take the story from its first text to the end, with a pause after each before
    // the button is used again.
    for (int page = 1; page <= 5; ++page) {
        press("btn_skip");
        player.wait(1.1);
    }
    waitFor<WaitingRoomScene>();
    expectItWasMissed();
}

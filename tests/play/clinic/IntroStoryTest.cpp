/*
 * Plays the intro story once at its own pace and once by its skip button, and checks the captions,
 * pictures and sounds on the way to the waiting room.
 */
#include "Classes/clinic/StoryScene.h"
#include "tests/support/ClinicTest.h"

using IntroStory = ClinicTest;

TEST_F(IntroStory, TellsFivePagesAndEndsInTheWaitingRoomAfter32Seconds) {
    start({.screen = "story"});
    EXPECT_EQ(textOf("text"), "In New York, there lived a group of superheroes.");
    EXPECT_TRUE(findVisible("caption_panel"));
    player.wait(14.5);
    EXPECT_EQ(textOf("text"), "But they are just girls, they also can get hurt.");
    // That makes 31.8 seconds, still on the last page; the 0.8 below leads past the end at 32.
    player.wait(17.3);
    EXPECT_TRUE(findVisible("story_5"));
    EXPECT_FALSE(findVisible("story_4"));
    EXPECT_FALSE(findVisible("caption_panel")) << "the last page has no caption";
    player.wait(0.8);
    EXPECT_TRUE(findFirst<WaitingRoomScene>());
    for (const char* sound :
         {"Public/camera", "Story3/shoot", "Story3/scream", "Public/phone", "Story4/footstep"})
        EXPECT_TRUE(heard(std::string("Sounds/") + sound + ".mp3")) << sound;
}

TEST_F(IntroStory, SkipTurnsOnePageAndRestsWhileItGetsDark) {
    start({.screen = "home"});
    vx::stage().replace(StoryScene::createScene(ADS_CROSSPROMO));
    waitFor<StoryScene>();
    for (int page = 2; page <= 5; ++page) {
        press("btn_skip");
        // The second press falls into the darkening that the first began. If it counted, two pages
        // would turn and the expected picture would be missed.
        press("btn_skip");
        player.wait(1.1);
        EXPECT_TRUE(findVisible("story_" + std::to_string(page))) << page;
    }
    press("btn_skip");
    EXPECT_TRUE(player.waitUntil([] { return findFirst<WaitingRoomScene>(); }, 0.1));
}

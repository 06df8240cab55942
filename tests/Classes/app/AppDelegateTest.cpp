/*
 * Launches the real application and follows its first scene, the logo, through the fade, its
 * completion and trips to the background. The fixture keeps that scene, and the tests move time
 * with the player and read the scene's children. Ads are imitated by reporting their events, which
 * decides whether a return from the background adds a cover.
 */
#include <algorithm>

#include "Classes/app/AppInit.h"
#include "Classes/app/Notifications.h"
#include "Classes/app/Screens.h"
#include "Classes/app/StudioLoadingLayer.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/services/Ads.h"
#include "Classes/services/AdsManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "tests/support/EngineTest.h"

using namespace vx;

class Launch : public EngineTest {
protected:
    Launch() {
        writePicture(LOADING_PICTURE, 8, 8, WHITE);
        vexal_app_init(nullptr);
        EXPECT_TRUE(engine->launch());
        // One frame has to pass before the running scene is read.
        player.step();
        logoScene = stage().getRunningScene();
    }

    void leaveAndReturn() {
        player.goToBackground();
        player.returnToForeground();
    }

    // Looks at the scene's direct children alone; a cover nested deeper is not counted.
    int countCovers() const {
        return std::ranges::count(logoScene->getChildren(), SplashScreen::NAME, &Node::getName);
    }

    WeakPtr<Scene> logoScene;
};

TEST_F(Launch, TheLogoFadesInAndCompletesAfterSevenSeconds) {
    EXPECT_TRUE(log.has("main: vexal_app_init"));
    auto* logo = dynamic_cast<StudioLoadingLayer*>(logoScene->getChildren().front().get());
    // The application must have set a callback of its own. It is then replaced by a counter, so
    // completing the logo leads nowhere else during the test.
    ASSERT_TRUE(logo->completionCallback);
    int completions = 0;
    logo->completionCallback = [&] { ++completions; };
    const Node* picture = logo->getChildren().front();
    EXPECT_LT(picture->getOpacity(), 20);

    player.wait(0.75);
    EXPECT_EQ(picture->getOpacity(), 255);
    // The waits add up to 0.75 + 6.15 = 6.9 seconds, just short of seven; the next 0.2 pass it.
    player.wait(6.15);
    EXPECT_EQ(completions, 0);
    player.wait(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Launch, TheBackgroundIsAnnouncedBeforeTheLoopStopsOrStarts) {
    std::vector<bool> looping;
    // Notes the loop's state at the moment of each announcement. True and then false means that
    // the loop still ran when leaving was announced, and had not restarted when returning was.
    const auto note = [&](const std::any&) { looping.push_back(engine->isLooping()); };
    const Subscription leaving = notifications().observe(APPLICATION_ENTER_BACKGROUND, note);
    const Subscription returning = notifications().observe(APPLICATION_ENTER_FOREGROUND, note);
    leaveAndReturn();
    EXPECT_EQ(looping, (std::vector{true, false}));
    EXPECT_TRUE(engine->isLooping());
}

TEST_F(Launch, ReturningAddsOneAdCover) {
    leaveAndReturn();
    // The second trip finds the cover of the first still there and must not stack another.
    leaveAndReturn();
    ASSERT_EQ(countCovers(), 1);
    EXPECT_EQ(logoScene->getChildByName(SplashScreen::NAME)->getZOrder(), 400);
}

TEST_F(Launch, ReturningAddsNoCoverOverAnAdOrAnotherCover) {
    AdsManager::getInstance()->showAds(ADS_INTERSTITIAL);
    // From this report until COLLAPSED the ad counts as open, which alone must keep a cover away.
    InterstitialAds::getInstance()->report({AdEvent::EXPANDED});
    player.step();
    leaveAndReturn();
    EXPECT_EQ(countCovers(), 0);

    InterstitialAds::getInstance()->report({AdEvent::COLLAPSED});
    // Put inside the logo layer, where countCovers does not see it. A count of zero thus means
    // that the return found this cover and added none to the scene.
    logoScene->getChildren().front()->addChild(SplashScreen::create());
    player.step();
    leaveAndReturn();
    EXPECT_EQ(countCovers(), 0);
}

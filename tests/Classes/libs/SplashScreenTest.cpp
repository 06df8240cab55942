/*
 * Times how long the loading cover stays up, depending on its loads and on the ad it waits for.
 * Covers are added to the scene and watched through weak pointers, so an empty pointer means the
 * cover was destroyed. Tests control the two outside influences themselves: the loader can be held
 * back, and ad events are reported by hand. SplashScreen also keeps a shared notion of whether a
 * cover exists, which has to stay right when several come and go.
 */
#include "Classes/app/Notifications.h"
#include "Classes/app/Screens.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/services/Ads.h"
#include "Classes/services/AdsManager.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/Loader.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "tests/support/EngineTest.h"

using namespace vx;

class Cover : public EngineTest {
protected:
    Cover() {
        writePicture(LOADING_PICTURE, 8, 8, WHITE);
        writePicture("sheet.png", 8, 8, WHITE);
        writeFile("sheet.plist",
                  R"({"texture": "sheet.png", "frames": {"f": {"rect": [0, 0, 8, 8]}}})");
    }

    WeakPtr<SplashScreen> addAdCover(ADS_TYPE type = ADS_INTERSTITIAL) {
        SplashScreen* cover = SplashScreen::create(type);
        cover->loadAdOnly();
        return add(cover);
    }

    // Steps once after reporting, so that the covers can react before the test goes on.
    void report(AdEvent::Type event) {
        InterstitialAds::getInstance()->report({event});
        player.step();
    }

    /// How long the cover lasts from now on.
    double secondsUntilGone(const WeakPtr<SplashScreen>& cover) {
        const double start = engine->getTime();
        player.waitUntil([&] { return !cover; });
        return engine->getTime() - start;
    }

    static constexpr double FEW_STEPS = 0.06;
};

TEST_F(Cover, ClosesTwoSecondsAfterItsLoadsEvenWhenOneFails) {
    std::string story;
    const Subscription watching = notifications().observe(SPLASH_SHOW, [&](const std::any& shown) {
        story += std::any_cast<bool>(shown) ? "shown " : "gone ";
    });
    add(Node::create())->listenToTouch(TouchListener::Swallow::No, [&](Touch&) {
        story += "touched ";
        return false;
    });
    // While the loader is held nothing can finish, so the cover must outlast the ten-second wait
    // below; the two seconds count from the release.
    loader().setHeld(true);
    const WeakPtr cover = add(SplashScreen::create());
    // The callback looks for the frame to prove that the sheet was built before the cover closed.
    // The story also fixes its place, ahead of the notification that the cover is gone.
    cover->setCloseCallback([&] { story += frames().find("f") ? "built " : "too early "; });
    cover->loadImageAsync("sheet.png", "sheet.plist", TextureResType::SpriteSheet);
    cover->loadImageAsync("", "", TextureResType::Texture);
    cover->loadArmatureFileAsync("missing.ExportJson");
    player.wait(10);
    // The cover must keep this tap from the node behind it; only the later tap may appear in the
    // story.
    player.tap({10, 10});
    EXPECT_TRUE(SplashScreen::isSplashScreenExist());

    loader().setHeld(false);
    EXPECT_NEAR(secondsUntilGone(cover), 2, FEW_STEPS);
    player.tap({10, 10});
    EXPECT_EQ(story, "shown built gone touched ");
    EXPECT_FALSE(SplashScreen::isSplashScreenExist());
}

TEST_F(Cover, WaitsForAnOpenAdHoweverLongItTakes) {
    const WeakPtr cover = addAdCover();
    // Four seconds is still inside the seven that a cover waits for an ad to open. Once the ad is
    // open that limit no longer applies, so the cover survives 20 seconds in total.
    player.wait(4);
    report(AdEvent::EXPANDED);
    player.wait(16);
    ASSERT_TRUE(cover);
    report(AdEvent::COLLAPSED);
    EXPECT_LT(secondsUntilGone(cover), FEW_STEPS);
}

TEST_F(Cover, GivesUpAfterSevenSecondsWithoutItsKindOfAd) {
    const WeakPtr cover = addAdCover(ADS_REWARDED);
    RewardedAds::getInstance()->report({AdEvent::EXPANDED});
    RewardedAds::getInstance()->report({AdEvent::COLLAPSED});
    EXPECT_NEAR(secondsUntilGone(cover), 7, FEW_STEPS);
    EXPECT_TRUE(log.has("!!!! There is no any ad callback!"));
}

TEST_F(Cover, LeavesNothingBehindWhenItIsDestroyedWithoutClosing) {
    loader().setHeld(true);
    const WeakPtr cover = addAdCover();
    cover->loadImageAsync("sheet.png", "sheet.plist", TextureResType::SpriteSheet);
    cover->loadArmatureFileAsync("missing.ExportJson");
    stage().replace(Scene::create());
    player.step();
    ASSERT_FALSE(cover);
    EXPECT_FALSE(SplashScreen::isSplashScreenExist());
    // A callback left in the shared manager would outlive the cover that it was set for.
    EXPECT_FALSE(AdsManager::getInstance()->onAdsCollapsed);

    // The held loads are released only after the cover is gone, and the sheet must not reach the
    // frame cache any more.
    loader().setHeld(false);
    player.step();
    EXPECT_EQ(frames().find("f"), nullptr);
}

TEST_F(Cover, HearsItsAdCloseWhateverBecomesOfOtherCovers) {
    const WeakPtr waiting = addAdCover();
    report(AdEvent::EXPANDED);
    // One cover closes and another is removed while the first still has its ad open. Neither may
    // clear the first one's ad callback or the record that a cover exists.
    add(SplashScreen::create())->closeCoverLayer();
    addAdCover()->removeFromParent();
    player.wait(10);
    EXPECT_TRUE(SplashScreen::isSplashScreenExist());

    const WeakPtr newer = addAdCover();
    // One report ends both waiting covers, the older and the newer.
    report(AdEvent::COLLAPSED);
    EXPECT_LT(secondsUntilGone(waiting), FEW_STEPS);
    EXPECT_FALSE(newer);
}

TEST_F(Cover, HearsItsAdCloseUnderAPushedScene) {
    const WeakPtr cover = addAdCover();
    report(AdEvent::EXPANDED);
    // The ad closes while the cover's scene lies under another, so the cover has to have noticed
    // it by the time its scene returns.
    stage().push(Scene::create());
    report(AdEvent::COLLAPSED);
    stage().pop();
    EXPECT_LT(secondsUntilGone(cover), FEW_STEPS);
}

TEST_F(Cover, DoesNotExistWithoutItsPicture) {
    // An empty file stands in the picture's place, so there is nothing to decode and no cover is
    // made.
    writeFile(LOADING_PICTURE, "");
    EXPECT_EQ(SplashScreen::create(ADS_CROSSPROMO), nullptr);
    EXPECT_FALSE(SplashScreen::isSplashScreenExist());
}

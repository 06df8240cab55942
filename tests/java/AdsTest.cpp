/*
 * Drives AdsManager and PWXNativeAds against a real JVM, in both directions. Downwards, an
 * operation has to show up in the calls that the Java side records. Upwards, java.report makes
 * Java call a native method, and the event has to wait until player.step() delivers it on the main
 * thread. The fixture hooks its own callbacks into the shared manager and collects what they hear
 * in one list, whose order the tests compare.
 */
#include <atomic>
#include <thread>

#include "Classes/services/Ads.h"
#include "Classes/services/AdsManager.h"
#include "tests/java/BridgeTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The name builds both the Java class and its native methods: "Rect" gives RectAdsJni and
// nativeOnRectLoaded.
const std::pair<std::string, ADS_TYPE> MANAGED_KINDS[] = {
    {"Banner", ADS_BANNER},         {"Rect", ADS_RECT},         {"Interstitial", ADS_INTERSTITIAL},
    {"Crosspromo", ADS_CROSSPROMO}, {"Rewarded", ADS_REWARDED},
};

class JavaAds : public BridgeTest {
protected:
    JavaAds() {
        ads.onAdsLoaded = noting("loaded");
        ads.onAdsClicked = noting("clicked");
        ads.onAdsExpanded = noting("expanded");
        ads.onAdsCollapsed = noting("collapsed");
        // A failure brings its own text, which takes the place of the event's name in the note.
        ads.onAdsLoadFailed = [this](const std::string& text, ADS_TYPE type) {
            noting(text)(type);
        };
    }

    // The manager is a singleton and outlives the test, while its callbacks hold this or locals of
    // a test. Left in place, they would reach into destroyed objects at the next event.
    ~JavaAds() override {
        ads.onAdsLoaded = ads.onAdsClicked = ads.onAdsExpanded = ads.onAdsCollapsed = nullptr;
        ads.onAdsLoadFailed = nullptr;
        ads.onAdsRewarded = nullptr;
        ads.setDelegate(nullptr);
    }

    std::function<void(ADS_TYPE)> noting(const std::string& what) {
        return [this, what](ADS_TYPE type) {
            // Checked at the moment of delivery, so an event handed over directly on Java's thread
            // fails the test.
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard.push_back(note(what, type));
        };
    }

    static std::string note(const std::string& what, ADS_TYPE type) {
        return what + " " + std::to_string(type);
    }

    // The tests compare the result with this order: the failure first, with its text, then the
    // four events without arguments. Expanded comes before Collapsed, so that no ad is left
    // showing for the next type.
    void reportEveryEvent(const std::string& service, const std::string& kind) {
        java.report(service, "nativeOn" + kind + "Failed", {"no fill"});
        for (const char* event : {"Loaded", "Expanded", "Clicked", "Collapsed"}) {
            java.report(service, "nativeOn" + kind + event);
        }
    }

    AdsManager& ads = *AdsManager::getInstance();
    // Taken while the fixture is being built, on the same thread that runs the test and steps the
    // game.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
};

TEST_F(JavaAds, ShowingReachesTheClassOfThatTypeAndGivesItsAnswer) {
    for (const auto& [kind, type] : MANAGED_KINDS) {
        SCOPED_TRACE(kind);
        const std::string show = kind + "AdsJni.show";
        // Java has no answer set yet. The banner and the rect report success even so, while the
        // other types pass on Java's plain false.
        EXPECT_EQ(ads.showAds(type), type == ADS_BANNER || type == ADS_RECT);
        java.answer(show, "true");
        EXPECT_TRUE(ads.showAds(type));
        EXPECT_THAT(java.takeCalls(), ElementsAre(show + "()", show + "()"));
    }
    // A value outside the enumeration has no Java class, so it gives false without any call.
    EXPECT_FALSE(ads.showAds(static_cast<ADS_TYPE>(2725)));
    EXPECT_THAT(java.takeCalls(), IsEmpty());
}

TEST_F(JavaAds, EveryEventOfEveryTypeWaitsForTheMainThread) {
    for (const auto& [kind, type] : MANAGED_KINDS) {
        heard.clear();
        reportEveryEvent(kind + "AdsJni", kind);
        EXPECT_THAT(heard, IsEmpty());
        // One step has to deliver all five waiting events, not one event per step.
        player.step();
        EXPECT_THAT(heard,
                    ElementsAre(note("no fill", type), note("loaded", type), note("expanded", type),
                                note("clicked", type), note("collapsed", type)));
    }
}

TEST_F(JavaAds, TheNativeBannerReportsToItsOwnCallbacksOnly) {
    PWXNativeAds& banner = *PWXNativeAds::getInstance();
    std::string events;
    banner.onFailed = [&](const std::string& text) { events += text; };
    banner.onLoaded = [&] { events += " loaded"; };
    banner.onExpanded = [&] { events += " expanded"; };
    banner.onClicked = [&] { events += " clicked"; };
    banner.onCollapsed = [&] { events += " collapsed"; };
    reportEveryEvent("NativeBannerAdsJni", "NativeAds");
    player.step();
    // The failure's text has no leading space, so the string fits only if that event came first.
    EXPECT_EQ(events, "no fill loaded expanded clicked collapsed");
    EXPECT_THAT(heard, IsEmpty());
    // These callbacks refer to a local string, and the fixture's destructor clears those of
    // AdsManager alone.
    banner.onLoaded = banner.onExpanded = banner.onClicked = banner.onCollapsed = nullptr;
    banner.onFailed = nullptr;
}

TEST_F(JavaAds, EventsFromSeveralThreadsArriveInOrderWhileTheGameRuns) {
    constexpr int THREADS = 4, EACH = 250;
    std::atomic<bool> sent = false;
    // The sender runs beside the loop below, so events are queued while steps are taking them out.
    // As a jthread it is joined even if an ASSERT leaves the test early.
    const std::jthread sender([&] {
        java.perform({"reportFromThreads", "CrosspromoAdsJni", "nativeOnCrosspromoFailed",
                      std::to_string(THREADS), std::to_string(EACH)});
        sent = true;
    });
    while (!sent) player.step();
    // Events may have arrived between the loop's last step and the moment it saw sent, so one more
    // step collects them.
    player.step();

    ASSERT_EQ(heard.size(), size_t{THREADS * EACH});
    for (size_t index = 0; index < heard.size(); ++index) {
        // The texts are numbered across all threads, not per thread: 4 * 250 events have to read 0
        // to 999 in order.
        ASSERT_EQ(heard[index], note(std::to_string(index), ADS_CROSSPROMO));
    }
}

TEST_F(JavaAds, TextsFromJavaArriveIntactOrEmptyForNull) {
    testing::MockFunction<void(const std::string&, int, bool)> rewarded;
    ads.onAdsRewarded = rewarded.AsStdFunction();
    EXPECT_CALL(rewarded, Call(awkwardText, 25, true));
    java.report("RewardedAdsJni", "nativeOnRewarded", {awkwardText, "25", "true"});
    java.report("RectAdsJni", "nativeOnRectFailed", {awkwardText});
    // Without an argument Java passes null, which has to arrive as an empty text.
    java.report("RectAdsJni", "nativeOnRectFailed");
    player.step();
    EXPECT_THAT(heard, ElementsAre(note(awkwardText, ADS_RECT), note("", ADS_RECT)));
}

TEST_F(JavaAds, OnlyFullScreenTypesCountAsShowing) {
    for (const auto& [kind, type] : MANAGED_KINDS) {
        SCOPED_TRACE(kind);
        java.openAd(kind);
        player.step();
        EXPECT_EQ(ads.isFullScreenShowing(), type != ADS_BANNER && type != ADS_RECT);
        java.closeAd(kind);
        player.step();
        EXPECT_FALSE(ads.isFullScreenShowing());
    }
}

TEST_F(JavaAds, TheCallbackRunsBeforeTheCountChangesAndTheDelegateAfter) {
    struct Delegate : AdsManagerDelegate {
        MOCK_METHOD(void, onAdsExpanded, (ADS_TYPE), (override));
    } delegate;
    // The delegate has to find the ad counted as showing and the callback already run. Both events
    // are queued before the single step, so this also shows that they are handled one after the
    // other, and not as a final state.
    EXPECT_CALL(delegate, onAdsExpanded(ADS_INTERSTITIAL)).WillOnce([&] {
        EXPECT_TRUE(ads.isFullScreenShowing());
        EXPECT_THAT(heard, ElementsAre("not yet showing"));
    });
    ads.setDelegate(&delegate);
    // The text is a capture that is read after the callback has cleared its own slot. This works
    // only while the caller keeps the running closure alive, for example as a copy.
    ads.onAdsExpanded = [this, text = std::string("not yet showing")](ADS_TYPE) {
        ads.onAdsExpanded = nullptr;  // As a cover does when it goes.
        if (!ads.isFullScreenShowing()) heard.push_back(text);
    };
    java.openAd("Interstitial");
    java.closeAd("Interstitial");
    player.step();
}

TEST_F(JavaAds, APausedBannerComesBackAfterTheLastResumeUnlessItWasRemoved) {
    const std::string hidden = "BannerAdsJni.setVisible(false)";
    ads.showAds(ADS_BANNER);
    ads.pauseAds(ADS_BANNER);
    ads.pauseAds(ADS_BANNER);
    // Two pauses need two resumes: the first resume makes no call, and the second shows the banner
    // again.
    ads.resumeAds(ADS_BANNER);
    EXPECT_THAT(java.takeCalls(), ElementsAre("BannerAdsJni.show()", hidden, hidden));
    ads.resumeAds(ADS_BANNER);
    EXPECT_THAT(java.takeCalls(), ElementsAre("BannerAdsJni.setVisible(true)"));

    ads.pauseAds(ADS_BANNER);
    ads.removeAds(ADS_BANNER);
    // The banner must not be set visible after its removal, so the list ends with another hide.
    // The pause of a crosspromo adds no call to that type's class.
    ads.resumeAds(ADS_BANNER);
    ads.pauseAds(ADS_CROSSPROMO);
    EXPECT_THAT(java.takeCalls(), ElementsAre(hidden, "BannerAdsJni.remove()", hidden));
}

TEST_F(JavaAds, PreloadingAllKeepsTheInlineTypesFromShowingThemselves) {
    ads.preloadAllAds();
    EXPECT_THAT(java.takeCalls(),
                ElementsAre("BannerAdsJni.setAutoShow(false)", "BannerAdsJni.preload()",
                            "RectAdsJni.setAutoShow(false)", "RectAdsJni.preload()",
                            "InterstitialAdsJni.preload()", "CrosspromoAdsJni.preload()",
                            "RewardedAdsJni.preload()"));
}

}  // namespace

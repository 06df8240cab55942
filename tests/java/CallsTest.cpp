/*
 * Checks the bridge between the game's services and their Java classes. The first tests go through
 * tables: an operation has to make one Java call with the right arguments, and a query has to give
 * an empty result without an answer and Java's value with one. The later tests cover what can go
 * wrong between the two sides: awkward text, missing methods, exceptions, services that go away,
 * references that pile up, and calls from several threads. The Java side records calls, gives
 * prepared answers and counts held objects, all reached through JavaHost.
 */
#include <atomic>
#include <filesystem>
#include <thread>

#include "Classes/services/Ads.h"
#include "Classes/services/AdsManager.h"
#include "Classes/services/Analytics.h"
#include "Classes/services/BQSystemFunction.h"
#include "Classes/services/HostPages.h"
#include "Classes/services/JNIHelper.h"
#include "Classes/services/PWXInternalLibManager.h"
#include "Classes/services/PWXMoreGameManager.h"
#include "Classes/services/PermissionManager.h"
#include "tests/java/BridgeTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Collects the services under test. Those behind getInstance() are shared by all tests in the
// process, so a test that sets a callback on one has to clear it again.
class JavaCalls : public BridgeTest {
protected:
    /// An operation, and the Java call that it has to make.
    struct Command {
        std::function<void()> operation;
        // The method with its arguments as the Java side writes them, without the class, which
        // expectCalls puts in front.
        std::string call;
    };

    // The record is emptied after each operation, so a command passes only if it makes exactly
    // this one call. Calls left over from earlier would make the first command fail.
    void expectCalls(const std::string& service, const std::vector<Command>& commands) {
        for (const Command& command : commands) {
            command.operation();
            EXPECT_THAT(java.takeCalls(), ElementsAre(service + "." + command.call));
        }
    }

    /// The operation gives an empty result until Java has an answer, and that answer afterwards.
    template <class Operation, class Result>
    void expectAnswer(const std::string& method, const std::string& answer, Operation operation,
                      const Result& expected) {
        // Result() is false, 0, an empty text or an empty list, depending on the query. Asking
        // before the answer is set shows that the value really comes from Java.
        EXPECT_EQ(operation(), Result()) << method;
        java.answer(method, answer);
        EXPECT_EQ(operation(), expected) << method;
    }

    static bool isExceptionPending() {
        // Exceptions are pending per thread, so this speaks for the calling thread alone.
        return JNIHelper::getInstance()->getJNIEnv()->ExceptionCheck();
    }

    AdsManager& ads = *AdsManager::getInstance();
    Analytics& analytics = *Analytics::getInstance();
    PWXInternalLibManager& phone = *PWXInternalLibManager::getInstance();
    PWXMoreGameManager& moreGames = *PWXMoreGameManager::getInstance();
    BQSystemFunction older;
    const StringMap parameters{{"a", "1"}, {"b", "2"}};
};

TEST_F(JavaCalls, EachOperationCallsItsJavaMethod) {
    // One event carries 5000000000, which is more than 32 bits can hold, so a narrower type
    // anywhere on the way would change the number.
    expectCalls("AnalyticsCenterJni",
                {
                    {[&] { analytics.sendScreenEvent("home"); }, "sendScreenEvent(home)"},
                    {[&] { analytics.sendEvent("e", "v"); }, "sendEvent(e, v)"},
                    {[&] { analytics.sendEvent("e", parameters); }, "sendEvent(e, {a=1, b=2})"},
                    {[&] { analytics.sendEvent("c", "a", "l", 5000000000); },
                     "sendEvent(c, a, l, 5000000000)"},
                    {[&] { analytics.setDebugMode(true); }, "setDebugMode(true)"},
                    {[&] { analytics.endSession(); }, "endSession()"},
                });
    // The Java names are not always those of the C++ methods: sendEmail calls sendMailByIntent.
    expectCalls(
        "SystemFunction",
        {
            {[&] { phone.popAlertDialog("a"); }, "popAlertDialog(a)"},
            {[&] { phone.makeToast("a"); }, "makeToast(a)"},
            {[&] { phone.refreshDCIM("a"); }, "refreshDCIM(a)"},
            {[&] { phone.rateUs(); }, "rateUs()"},
            {[&] { phone.sendEmail("a", "b"); }, "sendMailByIntent(a, b)"},
            {[&] { phone.sendEmailAndFilePic("a", "b", "c"); }, "sendEmailAndFilePic(a, b, c)"},
            {[&] { phone.endSession(); }, "endSession()"},
        });
    // The place that asks crosses as a number, and missing parameters cross as an empty map. The
    // last command goes through phone but ends in the same Java class, with 1 as its place.
    expectCalls("MoreGamesJni", {
                                    {[&] { moreGames.refresh(); }, "init()"},
                                    {[&] { moreGames.show(MORE_GAMES_FROM_TITLE); }, "show(2, {})"},
                                    {[&] { moreGames.show(MORE_GAMES_FROM_TITLE, &parameters); },
                                     "show(2, {a=1, b=2})"},
                                    {[&] { phone.showMoreGames(); }, "show(1, {})"},
                                });
    expectCalls("BannerAdsJni",
                {
                    {[&] { ads.setLayoutBanner(3); }, "setLayout(3)"},
                    {[&] { ads.preloadAds(ADS_BANNER); }, "preload()"},
                    {[&] { ads.setVisiable(ADS_BANNER, true); }, "setVisible(true)"},
                });
    expectCalls("NativeBannerAdsJni",
                {
                    {[] { PWXNativeAds::getInstance()->setLayout(1); }, "setLayout(1)"},
                    {[] { PWXNativeAds::getInstance()->setDebugMode(true); }, "setDebugMode(true)"},
                });
    expectCalls("NewsBlast", {{[&] { phone.doNewsBlast(); }, "doNewsBlast_always()"}});
    // JNI looks methods up by their exact name, so this spelling has to match the Java method.
    expectCalls("AppActivity", {{HostPages::showPrivacy, "showPravicyPage()"}});
    // This class has Java methods of its own, even where the names equal those of SystemFunction.
    // The class name in front of the call tells the two apart.
    expectCalls(
        "BQSystemFunction",
        {
            {[&] { older.sendEmail("a", "b"); }, "sendMailByIntent(a, b)"},
            {[&] { older.popAlertDialog("a"); }, "popAlertDialog(a)"},
            {[&] { older.makeToast("a"); }, "makeToast(a)"},
            {[&] { older.showMoreGame(); }, "showMoreGame()"},
            {[&] { older.showNewsBlast(); }, "newsBlast()"},
            {[&] { older.go2MarketDetail("a"); }, "go2MarketDetail(a)"},
            {[&] { older.rating(); }, "rateUs()"},
            {[&] { older.contactUs(); }, "contactUs()"},
            {[&] { older.sendEmailAndAssetPic("a", "b", "c"); }, "sendEmailAndAssetPic(a, b, c)"},
            {[&] { older.sendEmailAndFilePic("a", "b", "c"); }, "sendEmailAndFilePic(a, b, c)"},
            {[&] { older.endSession(); }, "endSession()"},
        });
}

TEST_F(JavaCalls, EachQueryGivesWhatJavaAnswers) {
    const std::string path = "/a/b";
    RewardedAds& rewarded = *RewardedAds::getInstance();
    expectAnswer(
        "RewardedAdsJni.isPreloaded", "true", [&] { return rewarded.isPreloaded(); }, true);
    expectAnswer(
        "RewardedAdsJni.isAutoShow", "true", [&] { return rewarded.isAutoShow(); }, true);
    expectAnswer(
        "BannerAdsJni.getAdViewWidth", "320", [&] { return ads.getBannerWidth(); }, 320);
    expectAnswer(
        "BannerAdsJni.getAdViewHeight", "50", [&] { return ads.getBannerHeight(); }, 50);
    expectAnswer(
        "AnalyticsCenterJni.getDebugMode", "true", [&] { return analytics.getDebugMode(); }, true);
    expectAnswer(
        "SystemFunction.listAssetFiles", "7", [&] { return phone.listAssetFiles("UI"); }, 7);
    expectAnswer(
        "SystemFunction.getSdCardPath", path, [&] { return phone.getSDCardPath(); }, path);
    expectAnswer(
        "SystemFunction.checkNetworkAvailable", "true",
        [&] { return phone.checkNetworkAvailable(); }, true);
    expectAnswer(
        "SystemFunction.isTablet", "true", [&] { return phone.isTablet(); }, true);
    // 1.5 has an exact float value, so comparing for equality is sound here.
    expectAnswer(
        "SystemFunction.densityScale", "1.5", [&] { return phone.densityScale(); }, 1.5f);
    expectAnswer(
        "SystemFunction.isRate", "true", [&] { return phone.hasRated(); }, true);
    expectAnswer(
        "MoreGamesJni.getDefaultAppIconPath", path,
        [&] { return moreGames.getDefaultAppIconPath(); }, path);
    // An empty entry between two commas is kept: "a,,c" gives three paths, the middle one empty.
    expectAnswer(
        "MoreGamesJni.getIconsPath", "a,,c", [&] { return moreGames.getIconsPath(); },
        std::vector<std::string>{"a", "", "c"});
    expectAnswer(
        "BQSystemFunction.getSdCardPath", path, [&] { return older.getSDCardPath(); }, path);
    expectAnswer(
        "BQSystemFunction.checkNetworkAvailable", "true",
        [&] { return older.checkNetworkAvailable(); }, true);
    expectAnswer(
        "BQSystemFunction.isTabletAvailable", "true", [&] { return older.isTablet(); }, true);
    expectAnswer(
        "BQSystemFunction.densityScale", "2", [&] { return older.densityScale(); }, 2.0f);
    // Left by the first of the two icon path queries above, when Java had no answer and returned
    // null.
    EXPECT_TRUE(log.has("Method getDefaultAppIconPath return NULL!"));
}

TEST_F(JavaCalls, APermissionRequestIsAnsweredOnTheMainThread) {
    PermissionManager& permissions = *PermissionManager::getInstance();
    // The mock is strict and its expectation is set after the report, so an answer that came
    // before the step would fail the test.
    testing::StrictMock<testing::MockFunction<void(int, bool)>> granted;
    permissions.onGranted = granted.AsStdFunction();
    permissions.requestRuntimePermissions(7, 12);
    EXPECT_THAT(java.takeCalls(), ElementsAre("PermissionJNI.requestRuntimePermissions(7, 12)"));

    java.report("PermissionJNI", "nativeNotifyGranted", {"7", "true"});
    EXPECT_CALL(granted, Call(7, true));
    player.step();
    // The mock ends with this test, but the manager does not.
    permissions.onGranted = nullptr;
}

TEST_F(JavaCalls, APictureIsSavedToTheAlbumOnlyWhenThereIsACard) {
    std::vector<bool> results;
    const auto save = [&](const std::string& folder) {
        phone.saveToAlbum(
            {1, 1, {vx::GRAY}}, [&](bool saved) { results.push_back(saved); }, folder);
    };
    // Without a card this would name a folder that exists.
    save(resources.path());
    java.answer("SystemFunction.getSdCardPath", resources.path());
    // A plain file takes the name, so the second save cannot have a folder there and has to report
    // false. The third can create its own.
    writeFile("taken", "");
    save("taken");
    save("album");
    ASSERT_THAT(results, ElementsAre(false, false, true));

    // Reading the first entry relies on the ASSERT above: without a saved picture there might be
    // no entry to read.
    const std::filesystem::path file =
        *std::filesystem::directory_iterator(resources.path() / "album");
    // The whole name has to match: a date, a space, a time and the ending.
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("20..-..-.. ..:..:..\\.jpg"));
    // The album learns of the picture through this call, which has to be the last one and name the
    // full path.
    EXPECT_EQ(java.takeCalls().back(), "SystemFunction.refreshDCIM(" + file.string() + ")");
}

TEST_F(JavaCalls, TextOutsideTheBasicPlaneCrossesIntactBothWays) {
    const std::string& text = awkwardText;
    // The text travels as the event, as a key and as a value, so plain strings and map entries are
    // both covered.
    analytics.sendEvent(text, StringMap{{text, text}});
    EXPECT_THAT(java.takeCalls(), ElementsAre("AnalyticsCenterJni.sendEvent(" + text + ", {" +
                                              text + "=" + text + "})"));

    java.answer("SystemFunction.getSdCardPath", text);
    java.answer("MoreGamesJni.getIconsPath", text);
    EXPECT_EQ(phone.getSDCardPath(), text);
    // The text holds no comma, so the list has it as a single entry.
    EXPECT_THAT(moreGames.getIconsPath(), ElementsAre(text));
}

TEST_F(JavaCalls, AMissingMethodTurnsTheServiceOff) {
    // Each of these answers the first methods of the table, but not all.
    java.perform({"handOverAs", "BannerAdsJni", "RectAdsJni"});
    java.perform({"handOverAs", "BQSystemFunction", "SystemFunction"});
    EXPECT_TRUE(log.has("JNI get Java method setLayout Failed!"));
    EXPECT_TRUE(log.has("get Method ShowMoreGame id Failed!"));

    // preload and makeToast do exist in the classes handed over. They must not be called all the
    // same, because one missing method turns off the whole service.
    ads.preloadAds(ADS_BANNER);
    EXPECT_EQ(ads.getBannerWidth(), 0);
    older.makeToast("hello");
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    EXPECT_TRUE(log.has("SystemFunctionManager::makeToast() failed!"));
    // An object that was refused must not be kept either.
    EXPECT_EQ(java.perform({"countHeldObjects"}), "0");
}

TEST_F(JavaCalls, AMethodThatThrowsGivesAnEmptyResultAndLeavesNothingPending) {
    // With this answer set, the false below can only come from the exception and not from a
    // missing answer.
    java.answer("CrosspromoAdsJni.show", "true");
    for (const char* method :
         {"CrosspromoAdsJni.show", "SystemFunction.getSdCardPath", "SystemFunction.endSession",
          "MoreGamesJni.getIconsPath", "AppActivity.showPravicyPage"}) {
        java.perform({"makeThrow", method});
    }
    EXPECT_FALSE(ads.showAds(ADS_CROSSPROMO));
    EXPECT_EQ(phone.getSDCardPath(), "");
    EXPECT_THAT(moreGames.getIconsPath(), IsEmpty());
    phone.endSession();
    // Asked before the next operation, because most JNI calls are not allowed while an exception
    // is pending.
    EXPECT_FALSE(isExceptionPending());
    HostPages::showPrivacy();
    EXPECT_FALSE(isExceptionPending());
    // All five methods were reached and recorded before they threw.
    EXPECT_EQ(java.takeCalls().size(), 5u);
}

TEST_F(JavaCalls, NothingIsCalledOnceItsJavaSideHasGone) {
    // The two services announce their end through a native method, while the activities are
    // finished. Each of the four operations below then finds its Java side gone.
    java.report("SystemFunction", "nativeDestroy");
    java.report("NewsBlast", "nativeDestroy");
    java.perform({"finishAppActivity"});
    java.perform({"finishLaunchActivity"});
    phone.endSession();
    phone.doNewsBlast();
    HostPages::showPrivacy();
    older.rating();
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    EXPECT_TRUE(log.has("SystemFunctionJNI::endSession() failed!"));
}

TEST_F(JavaCalls, TheBridgeLetsGoOfEveryObjectThatCrossedIt) {
    // Far more than a frame of local references has room for.
    StringMap manyParameters;
    std::string manyIcons = "first";
    for (int index = 0; index < 200; ++index) {
        manyParameters[std::to_string(index)] = "value";
        manyIcons += ",another";
    }
    java.answer("MoreGamesJni.getIconsPath", manyIcons);
    java.answer("BQSystemFunction.getSdCardPath", "/card");
    // The second object has to replace the first and release it. If both were kept, the count
    // below would be 2.
    java.perform({"handOver", "BQSystemFunction"});
    java.perform({"handOver", "BQSystemFunction"});

    analytics.sendEvent("event", manyParameters);
    // "first" and 200 times ",another" make 201 entries.
    EXPECT_EQ(moreGames.getIconsPath().size(), 201u);
    older.getSDCardPath();
    HostPages::showPrivacy();
    // The one object left is the service itself, which stays held until its nativeDestroy.
    EXPECT_EQ(java.perform({"countHeldObjects"}), "1");
    java.report("BQSystemFunction", "nativeDestroy");
    EXPECT_EQ(java.perform({"countHeldObjects"}), "0");
}

TEST_F(JavaCalls, AServiceMayComeAndGoWhileTheGameCallsIt) {
    java.answer("SystemFunction.getSdCardPath", "/card");
    std::atomic<bool> done = false;
    // Replaces the service 100 times and removes it in every tenth round, while the main thread
    // keeps calling it. A call may find it or miss it, but has to give the whole path or nothing.
    const std::jthread host([&] {
        for (int round = 0; round < 100; ++round) {
            java.perform({"handOver", "SystemFunction"});
            if (round % 10 == 0) java.report("SystemFunction", "nativeDestroy");
        }
        done = true;
    });
    while (!done) ASSERT_THAT(phone.getSDCardPath(), testing::AnyOf("/card", ""));
    // The last removal is in round 90 and rounds 91 to 99 hand the service over again, so it is
    // there at the end.
    EXPECT_EQ(phone.getSDCardPath(), "/card");
}

TEST_F(JavaCalls, ACallingThreadIsAttachedUntilItEnds) {
    // The JVM does not know a plain std::thread, so the bridge has to attach it on its first call.
    // perform() works on another thread, so asking does not change the state of this one.
    std::thread([&] {
        analytics.sendScreenEvent("home");
        EXPECT_EQ(java.perform({"describeLastCaller"}), "NativeThread attached");
    }).join();
    EXPECT_EQ(java.perform({"describeLastCaller"}), "NativeThread detached");
}

TEST_F(JavaCalls, TheTestHostNoticesAJniWarning) {
    java.onJavaThread([](JNIEnv* env) {
        // The class does not exist, which leaves an exception pending. The next lookup is then
        // made against JNI's rules, and that is what the JVM's checks report.
        env->FindClass("no/such/Class");
        env->FindClass("java/lang/String");
        env->ExceptionClear();
    });
    // Taking the warning also removes it. Otherwise the destructor of JavaHost would find it and
    // fail the test.
    EXPECT_THAT(java.takeWarnings(), HasSubstr("JNI call made with exception pending"));
}

}  // namespace

/*
 * Checks that the game's shared library exports the functions Java calls by name. The list of
 * names is put together from fixed entries and a pattern the ad classes share, and each name is
 * then looked up in the library already loaded.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> nativeNames() {
    std::vector<std::string> names = {
        "ads_jni_RewardedAdsJni_nativeOnRewarded",
        "analyticscenter_AnalyticsCenterJni_nativeInit",
        "system_SystemFunction_nativeInit",
        "system_SystemFunction_nativeDestroy",
        "moregame_MoreGamesJni_nativeInit",
        "moregame_MoreGamesJni_nativeMoreGamesIconDownloaded",
        "newsblast_NewsBlast_nativeInit",
        "newsblast_NewsBlast_nativeDestroy",
        "permission_PermissionJNI_nativeInit",
        "permission_PermissionJNI_nativeNotifyGranted",
        "jni_BQSystemFunction_nativeInit",
        "jni_BQSystemFunction_nativeDestroy",
        "LaunchActivity_nativeInit",
        "LaunchActivity_nativeFinalize",
    };
    // The class name and the name inside its events differ only for "NativeBanner", whose events
    // say "NativeAds".
    const std::pair<std::string, std::string> adClasses[] = {
        {"Banner", "Banner"},          {"Rect", "Rect"},
        {"NativeBanner", "NativeAds"}, {"Interstitial", "Interstitial"},
        {"Crosspromo", "Crosspromo"},  {"Rewarded", "Rewarded"},
    };
    for (const auto& [kind, eventName] : adClasses) {
        const std::string prefix = "ads_jni_" + kind + "AdsJni_native";
        // Six classes with one Init and five events each make 36 names, which with the 14 above
        // gives 50. One result is "ads_jni_NativeBannerAdsJni_nativeOnNativeAdsLoaded".
        names.push_back(prefix + "Init");
        for (const char* event : {"Loaded", "Failed", "Clicked", "Expanded", "Collapsed"}) {
            names.push_back(prefix + "On" + eventName + event);
        }
    }
    return names;
}

TEST(Natives, AllFiftyAreExportedUnderTheirStandardNames) {
    // RTLD_NOLOAD loads nothing: it gives a handle only if the library is already in the process,
    // and null otherwise.
    void* library = dlopen("libvexal.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(nativeNames().size(), 50u);
    for (const std::string& name : nativeNames()) {
        EXPECT_NE(dlsym(library, ("Java_com_common_android_" + name).c_str()), nullptr) << name;
    }
    // Gives back the reference that dlopen took, even though it loaded nothing.
    dlclose(library);
}

}  // namespace

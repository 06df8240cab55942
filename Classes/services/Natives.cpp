// Everything that Java calls in this library, apart from the app-init entry. These run on Java's
// threads, so they only take objects in and hand events over.

#include <jni.h>

#include "Classes/services/Ads.h"
#include "Classes/services/AdsJNI.h"
#include "Classes/services/PWXMoreGameManager.h"
#include "Classes/services/PermissionManager.h"
#include "Classes/services/ServicesJNI.h"

/// The head of the native `method` of a class under com.common.android, by the standard JNI rule.
#define NATIVE(JavaClass, method) \
    extern "C" JNIEXPORT void JNICALL Java_com_common_android_##JavaClass##_##method

/// The native through which a Java class hands its instance to `Half`.
#define INIT_NATIVE(JavaClass, Half)                                         \
    NATIVE(JavaClass, nativeInit)(JNIEnv * env, jobject, jobject instance) { \
        Half::getInstance()->init(env, instance);                            \
    }

/// The same for the classes from which the bridge also learns the virtual machine.
#define MACHINE_INIT_NATIVE(JavaClass, Half)                                 \
    NATIVE(JavaClass, nativeInit)(JNIEnv * env, jobject, jobject instance) { \
        JNIHelper::getInstance()->keepMachineOf(env);                        \
        Half::getInstance()->init(env, instance);                            \
    }

#define DESTROY_NATIVE(JavaClass, Half)                       \
    NATIVE(JavaClass, nativeDestroy)(JNIEnv * env, jobject) { \
        Half::getInstance()->release(env);                    \
    }

#define AD_EVENT_NATIVE(JavaClass, method, Facade, type) \
    NATIVE(JavaClass, method)(JNIEnv*, jobject) {        \
        Facade::getInstance()->report({AdEvent::type});  \
    }

/// The six natives that every ad class has; `on` is how the names of its events begin.
#define AD_NATIVES(JavaClass, on, Half, Facade)                                 \
    MACHINE_INIT_NATIVE(JavaClass, Half)                                        \
    AD_EVENT_NATIVE(JavaClass, on##Loaded, Facade, LOADED)                      \
    AD_EVENT_NATIVE(JavaClass, on##Clicked, Facade, CLICKED)                    \
    AD_EVENT_NATIVE(JavaClass, on##Expanded, Facade, EXPANDED)                  \
    AD_EVENT_NATIVE(JavaClass, on##Collapsed, Facade, COLLAPSED)                \
    NATIVE(JavaClass, on##Failed)(JNIEnv * env, jobject, jstring message) {     \
        Facade::getInstance()->report({AdEvent::FAILED, toText(env, message)}); \
    }

AD_NATIVES(ads_jni_BannerAdsJni, nativeOnBanner, BannerAdsJNI, BannerAds)
AD_NATIVES(ads_jni_RectAdsJni, nativeOnRect, RectAdsJNI, RectAds)
AD_NATIVES(ads_jni_NativeBannerAdsJni, nativeOnNativeAds, NativeBannerAdsJNI, PWXNativeAds)
AD_NATIVES(ads_jni_InterstitialAdsJni, nativeOnInterstitial, InterstitialAdsJNI, InterstitialAds)
AD_NATIVES(ads_jni_CrosspromoAdsJni, nativeOnCrosspromo, CrosspromoAdsJNI, CrosspromoAds)
AD_NATIVES(ads_jni_RewardedAdsJni, nativeOnRewarded, RewardedAdsJNI, RewardedAds)

NATIVE(ads_jni_RewardedAdsJni, nativeOnRewarded)
(JNIEnv* env, jobject, jstring name, jint amount, jboolean flag) {
    RewardedAds::getInstance()->report({AdEvent::REWARDED, toText(env, name), amount, flag != 0});
}

MACHINE_INIT_NATIVE(analyticscenter_AnalyticsCenterJni, AnalyticsJNI)

INIT_NATIVE(system_SystemFunction, SystemFunctionJNI)
DESTROY_NATIVE(system_SystemFunction, SystemFunctionJNI)

INIT_NATIVE(moregame_MoreGamesJni, MoreGamesJNI)

NATIVE(moregame_MoreGamesJni, nativeMoreGamesIconDownloaded)(JNIEnv*, jobject) {
    PWXMoreGameManager::getInstance()->reportIconsDownloaded();
}

INIT_NATIVE(newsblast_NewsBlast, NewsBlastJNI)
DESTROY_NATIVE(newsblast_NewsBlast, NewsBlastJNI)

INIT_NATIVE(permission_PermissionJNI, PermissionJNI)

NATIVE(permission_PermissionJNI, nativeNotifyGranted)
(JNIEnv*, jobject, jint requestCode, jboolean granted) {
    PermissionManager::getInstance()->reportGranted(requestCode, granted != 0);
}

// The older bridge. Its two singletons are emptied rather than deleted, since the main thread may
// be in the middle of a call.

INIT_NATIVE(jni_BQSystemFunction, SystemFunctionManager)
DESTROY_NATIVE(jni_BQSystemFunction, SystemFunctionManager)

NATIVE(LaunchActivity, nativeInit)(JNIEnv* env, jobject) {
    BQ_JNI_Helper::getInstance()->keepMachineOf(env);
}

NATIVE(LaunchActivity, nativeFinalize)(JNIEnv*, jobject) {
    BQ_JNI_Helper::getInstance()->forgetMachine();
}

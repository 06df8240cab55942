package com.common.android.ads.jni;

import com.vexal.dental.testhost.FullScreenAd;

public class RewardedAdsJni extends FullScreenAd {
    public native void nativeInit(Object instance);
    public native void nativeOnRewardedLoaded();
    public native void nativeOnRewardedFailed(String message);
    public native void nativeOnRewardedClicked();
    public native void nativeOnRewardedExpanded();
    public native void nativeOnRewardedCollapsed();
    public native void nativeOnRewarded(String name, int amount, boolean flag);
}

package com.common.android.ads.jni;

import com.vexal.dental.testhost.FullScreenAd;

public class InterstitialAdsJni extends FullScreenAd {
    public native void nativeInit(Object instance);
    public native void nativeOnInterstitialLoaded();
    public native void nativeOnInterstitialFailed(String message);
    public native void nativeOnInterstitialClicked();
    public native void nativeOnInterstitialExpanded();
    public native void nativeOnInterstitialCollapsed();
}

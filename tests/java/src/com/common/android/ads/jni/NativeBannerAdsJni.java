package com.common.android.ads.jni;

import com.vexal.dental.testhost.InlineAd;

public class NativeBannerAdsJni extends InlineAd {
    public native void nativeInit(Object instance);
    public native void nativeOnNativeAdsLoaded();
    public native void nativeOnNativeAdsFailed(String message);
    public native void nativeOnNativeAdsClicked();
    public native void nativeOnNativeAdsExpanded();
    public native void nativeOnNativeAdsCollapsed();

    public void setLayout(int layout) { called(layout); }
}

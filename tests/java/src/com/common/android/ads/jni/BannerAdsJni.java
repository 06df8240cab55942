package com.common.android.ads.jni;

import com.vexal.dental.testhost.InlineAd;

public class BannerAdsJni extends InlineAd {
    public native void nativeInit(Object instance);
    public native void nativeOnBannerLoaded();
    public native void nativeOnBannerFailed(String message);
    public native void nativeOnBannerClicked();
    public native void nativeOnBannerExpanded();
    public native void nativeOnBannerCollapsed();

    public void setLayout(int layout) { called(layout); }
    public int getAdViewWidth() { return (int) number(called()); }
    public int getAdViewHeight() { return (int) number(called()); }
}

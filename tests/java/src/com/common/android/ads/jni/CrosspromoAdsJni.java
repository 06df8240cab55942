package com.common.android.ads.jni;

import com.vexal.dental.testhost.FullScreenAd;

public class CrosspromoAdsJni extends FullScreenAd {
    public native void nativeInit(Object instance);
    public native void nativeOnCrosspromoLoaded();
    public native void nativeOnCrosspromoFailed(String message);
    public native void nativeOnCrosspromoClicked();
    public native void nativeOnCrosspromoExpanded();
    public native void nativeOnCrosspromoCollapsed();
}

package com.common.android.ads.jni;

import com.vexal.dental.testhost.InlineAd;

public class RectAdsJni extends InlineAd {
    public native void nativeInit(Object instance);
    public native void nativeOnRectLoaded();
    public native void nativeOnRectFailed(String message);
    public native void nativeOnRectClicked();
    public native void nativeOnRectExpanded();
    public native void nativeOnRectCollapsed();
}

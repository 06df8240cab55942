package com.common.android.jni;

import com.vexal.dental.testhost.Phone;

public class BQSystemFunction extends Phone {
    public native void nativeInit(Object instance);
    public native void nativeDestroy();

    public void showMoreGame() { called(); }
    public void newsBlast() { called(); }
    public void go2MarketDetail(String app) { called(app); }
    public void contactUs() { called(); }
    public boolean isTabletAvailable() { return truth(called()); }
    public void sendEmailAndAssetPic(String subject, String body, String path) {
        called(subject, body, path);
    }
}

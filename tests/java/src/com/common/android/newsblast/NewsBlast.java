package com.common.android.newsblast;

import com.vexal.dental.testhost.Service;

public class NewsBlast extends Service {
    public native void nativeInit(Object instance);
    public native void nativeDestroy();

    public void doNewsBlast_always() { called(); }
}

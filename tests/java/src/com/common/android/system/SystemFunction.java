package com.common.android.system;

import com.vexal.dental.testhost.Phone;

public class SystemFunction extends Phone {
    public native void nativeInit(Object instance);
    public native void nativeDestroy();

    public void refreshDCIM(String path) { called(path); }
    public int listAssetFiles(String folder) { return (int) number(called(folder)); }
    public boolean isTablet() { return truth(called()); }
    public boolean isRate() { return truth(called()); }
}

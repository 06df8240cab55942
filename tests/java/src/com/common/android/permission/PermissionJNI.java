package com.common.android.permission;

import com.vexal.dental.testhost.Service;

public class PermissionJNI extends Service {
    public native void nativeInit(Object instance);
    public native void nativeNotifyGranted(int requestCode, boolean granted);

    public void requestRuntimePermissions(int code, long permissions) { called(code, permissions); }
}

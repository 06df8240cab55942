package com.common.android.analyticscenter;

import com.vexal.dental.testhost.Service;
import java.util.HashMap;

public class AnalyticsCenterJni extends Service {
    public native void nativeInit(Object instance);

    public void sendEvent(String event, String value) { called(event, value); }
    public void sendEvent(String event, HashMap<String, String> map) { called(event, map); }
    public void sendEvent(String category, String action, String label, long value) {
        called(category, action, label, value);
    }
    public void sendScreenEvent(String label) { called(label); }
    public void setDebugMode(boolean debug) { called(debug); }
    public void endSession() { called(); }
    public boolean getDebugMode() { return truth(called()); }
}

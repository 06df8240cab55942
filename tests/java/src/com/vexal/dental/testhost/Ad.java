package com.vexal.dental.testhost;

/** What every ad answers. None opens or closes until a test reports that it does. */
public abstract class Ad extends Service {
    public void preload() { called(); }
    public void setAutoShow(boolean autoShow) { called(autoShow); }
    public boolean isAutoShow() { return truth(called()); }
    public void setDebugMode(boolean debug) { called(debug); }
}

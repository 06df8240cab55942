package com.vexal.dental.testhost;

public abstract class FullScreenAd extends Ad {
    public boolean show() { return truth(called()); }
    public boolean isPreloaded() { return truth(called()); }
}

package com.vexal.dental.testhost;

public abstract class InlineAd extends Ad {
    public void show() { called(); }
    public void setVisible(boolean visible) { called(visible); }
    public void remove() { called(); }
}

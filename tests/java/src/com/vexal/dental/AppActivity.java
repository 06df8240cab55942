package com.vexal.dental;

import com.vexal.dental.testhost.Service;

public class AppActivity extends Service {
    private static volatile boolean alive;

    public static void setAlive(boolean isAlive) {
        alive = isAlive;
    }

    public static Object mainActivity() {
        return alive ? watched(new AppActivity()) : null;
    }

    public void showPravicyPage() { called(); }
}

package com.common.android.moregame;

import com.vexal.dental.testhost.Service;
import java.util.ArrayList;
import java.util.HashMap;

public class MoreGamesJni extends Service {
    public native void nativeInit(Object instance);
    public native void nativeMoreGamesIconDownloaded();

    public void init() { called(); }
    public void refreshIcons() { called(); }
    public void show(int animation, HashMap<String, String> map) { called(animation, map); }
    public String getButtonImagePath() { return called(); }
    public String getDefaultAppIconPath() { return called(); }
    public String getFirstAppIconPath() { return called(); }
    public String getSmallButtonImagePath() { return called(); }

    /** The answer is a list with commas, in which an empty entry stands for null. */
    public ArrayList<String> getIconsPath() {
        String answer = called();
        if (answer == null) return null;
        ArrayList<String> paths = new ArrayList<>();
        if (answer.isEmpty()) return paths;
        for (String path : answer.split(",", -1)) paths.add(path.isEmpty() ? null : watched(path));
        return watched(paths);
    }
}

package org.wuxia.host;

import java.util.ArrayDeque;
import java.util.Queue;

/** The class that android_packagename names. It leaves most methods out: the library skips those. */
public final class Bridge {
    static final Queue<String> calls = new ArrayDeque<>();

    public static void qzLogin() {
        calls.add("qzLogin");
    }

    public static String getCotype() {
        calls.add("getCotype");
        return "7";
    }

    public static void gotRoleInfo(String userId, String name, String level, String serverId, String serverName) {
        calls.add("gotRoleInfo " + level + " " + serverId + " " + serverName);
    }

    public static String getDeviceID() {
        calls.add("getDeviceID");
        throw new SecurityException("a host's failure must not stop the game");
    }

    public static void playVideo(int id) {
        calls.add("playVideo " + id);
    }
}

package com.tarmel.vesko.jni;

/** All that a Java host can call in libwuxia.so. Call it on the GL thread. */
public final class JavaUseCpp {
    static {
        System.loadLibrary("wuxia");
    }

    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;
    public static final int KEY_BACK = 0, KEY_BACKSPACE = 1, KEY_ENTER = 2;

    /** Null when the game runs; otherwise why it cannot. A null prefix is "/sdcard". */
    public static native String start(String stateFolder, String storagePrefix, int width, int height);
    public static native void stop();
    /** Draws a frame and returns the seconds that it should last; 0 once the game has ended. */
    public static native float frame();
    public static native void resize(int width, int height);
    public static native void setInBackground(boolean inBackground);

    /** In pixels from the top-left corner; at most one move a frame for each finger. */
    public static native void touch(int phase, int finger, float x, float y);
    public static native void pressKey(int key);
    public static native void insertText(String text);
    public static native void setComposition(String text);

    public static native void setAppInfo(String appName, String packageName, String versionName, int versionCode);
    public static native void qzLoginRes(String userId, String account, String message);
    public static native void qzCancelRes();
    public static native void qzFailRes();
    public static native void titleVideoFinish();
    public static native void relogin();
    public static native void exitGame();
    public static native int getSelectServerID();
    public static native String getSDKApiKey();
    public static native String getSignCode();
}

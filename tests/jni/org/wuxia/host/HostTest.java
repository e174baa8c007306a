package org.wuxia.host;

import static com.tarmel.vesko.jni.JavaUseCpp.*;

import com.tarmel.vesko.jni.CppUseJava;
import java.util.function.BooleanSupplier;

/** Plays the platform-kit login as a phone's activity would. Arguments: the resource folder and the state folder. */
public final class HostTest {
    private static final long PATIENCE_MS = 60_000;

    public static void main(String[] args) throws InterruptedException {
        CppUseJava.resourceFolder = args[0];
        require(getSDKApiKey().length() == 8 && getSignCode().length() == 9, "the key and the code");
        require(getSelectServerID() == 0, "no server before the list");
        setAppInfo("云山剑影", "org.wuxia.host", "1.7", 17);
        require(start(args[1], "", 960, 576) == null, "the start");
        resize(960, 576);
        runUntil(() -> getSelectServerID() != 0, "the server list");

        pressStart();
        qzCancelRes();
        pressStart();
        qzFailRes();
        pressStart();
        qzLoginRes("5", "newcomer", "");
        expectCall("getCotype");
        expectCall("gotRoleInfo 1 " + getSelectServerID() + " 沧海明月");
        expectCall("getDeviceID");
        expectCall("playVideo 0");
        titleVideoFinish();

        setInBackground(true);
        setInBackground(false);
        setComposition("li");
        insertText("李");
        pressKey(KEY_BACKSPACE);
        frame();

        relogin();
        pressStart();
        exitGame();
        require(frame() == 0, "the end");
        stop();
    }

    /** Again and again, since the button waits for curtains and for the server list. */
    private static void pressStart() throws InterruptedException {
        runUntil(() -> {
            touch(TOUCH_BEGAN, 0, 480, 483);
            touch(TOUCH_ENDED, 0, 480, 483);
            return !Bridge.calls.isEmpty();
        }, "the start button");
        expectCall("qzLogin");
    }

    private static void expectCall(String expected) throws InterruptedException {
        runUntil(() -> !Bridge.calls.isEmpty(), expected);
        String call = Bridge.calls.remove();
        require(call.equals(expected), expected + ", not " + call);
    }

    private static void runUntil(BooleanSupplier condition, String what) throws InterruptedException {
        long deadline = System.currentTimeMillis() + PATIENCE_MS;
        do {
            require(System.currentTimeMillis() < deadline, what);
            Thread.sleep((long) (frame() * 1000));
        } while (!condition.getAsBoolean());
    }

    private static void require(boolean condition, String what) {
        if (!condition)
            throw new AssertionError("expected " + what);
    }
}

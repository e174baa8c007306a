package com.tarmel.vesko.jni;

/** The one class that the library knows by name. */
public final class CppUseJava {
    public static String resourceFolder;

    /** The folder that holds "assets". */
    public static String getResSearchPath() {
        return resourceFolder;
    }
}

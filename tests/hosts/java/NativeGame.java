package com.fernhollow.PavilionDayOut;

/** The library's native methods. docs/java-host.md describes them. */
public final class NativeGame {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;
    public static final int BACK_KEY = 6;

    static {
        System.loadLibrary("paviliondayout");
    }

    private NativeGame() {}

    public static native int[] contextAttributes();
    public static native void start(int width, int height, String assetFolder, String dataFolder);
    public static native boolean frame(double seconds);
    public static native void touch(int phase, int finger, float x, float y);
    public static native void keyReleased(int keyCode);
    public static native void pause();
    public static native void resume();

    public static native boolean getBool(String key);
    public static native float getFloat(String key);
    public static native void setBool(String key, boolean value);
    public static native void setFloat(String key, float value);
}

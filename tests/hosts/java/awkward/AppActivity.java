package com.fernhollow.PavilionDayOut;

/** Lacks two methods, and the other two throw. */
public final class AppActivity {
    public static void showMore() {
        TestHost.calls.add("showMore");
        throw new UnsupportedOperationException("no browser");
    }

    public static void ApplovinInterstitial() {
        TestHost.calls.add("ApplovinInterstitial");
        NativeGame.frame(1);
        TestHost.calls.add("a frame inside a frame");
    }
}

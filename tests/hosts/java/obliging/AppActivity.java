package com.fernhollow.PavilionDayOut;

/** Offers all four methods. */
public final class AppActivity {
    public static void showMore() { TestHost.calls.add("showMore"); }
    public static void cacheInterstitial() { TestHost.calls.add("cacheInterstitial"); }
    public static void showInterstitial() { TestHost.calls.add("showInterstitial"); }
    public static void ApplovinInterstitial() { TestHost.calls.add("ApplovinInterstitial"); }
}

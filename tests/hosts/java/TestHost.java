package com.fernhollow.PavilionDayOut;

import static com.fernhollow.PavilionDayOut.NativeGame.*;

import java.io.File;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CompletableFuture;

/** Plays the game as an activity would, and prints the calls that reached its AppActivity. */
public final class TestHost {
    static final List<String> calls = new ArrayList<>();

    // Not the canvas's shape, so that the stretch is put to the test.
    private static final int WIDTH = 192, HEIGHT = 320;

    public static void main(String[] folders) throws InterruptedException {
        check(Arrays.equals(contextAttributes(), new int[] {8, 8, 8, 8, 24, 8}), "context attributes");
        startAfterMistakes(folders[0], folders[1]);

        pause();
        pass(10);
        check(calls.isEmpty(), "the start screen waits while paused");
        resume();
        pass(9);
        tap(381, 113);
        pass(1.5);

        squeezeAndTapMoreApps();
        unlockAndEnterLevelFive();
        leave();
        recordSomeMore(new File(System.getenv("SDL_DISKAUDIOFILE")));
        System.out.println(String.join(" ", calls));
    }

    private static void startAfterMistakes(String assets, String data) {
        refused(IllegalStateException.class, "not been started", () -> frame(0.1));
        refused(IllegalStateException.class, "not been started", () -> getBool("rectads"));
        refused(IllegalStateException.class, "no asset folder", () -> start(WIDTH, HEIGHT, assets + "/nowhere", data));
        refused(IllegalArgumentException.class, "data folder is null", () -> start(WIDTH, HEIGHT, assets, null));
        refused(IllegalArgumentException.class, "data folder is empty", () -> start(WIDTH, HEIGHT, assets, ""));
        refused(IllegalArgumentException.class, "pixels", () -> start(0, HEIGHT, assets, data));
        start(WIDTH, HEIGHT, assets, data);
        refused(IllegalStateException.class, "already", () -> start(WIDTH, HEIGHT, assets, data));
        refused(IllegalArgumentException.class, "key is null", () -> setBool(null, true));
        refused(IllegalArgumentException.class, "scaleRate", () -> setBool("scaleRate", true));
        refused(IllegalArgumentException.class, "phase", () -> touch(4, 0, 1, 1));
        refusedOutOfRange();
        onAnotherThread(() -> refused(IllegalStateException.class, "thread", NativeGame::pause));
    }

    /** A refused number leaves the one before it. */
    private static void refusedOutOfRange() {
        setFloat("scaleRate", 1);
        float[] wrong = {Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY, -1, 0, -0f, 2, Math.nextUp(1f)};
        for (float number : wrong) {
            refused(IllegalArgumentException.class, "scaleRate", () -> setFloat("scaleRate", number));
            check(getFloat("scaleRate") == 1, "scaleRate after " + number);
        }
        setFloat("scaleRate", Float.MIN_VALUE);
        check(getFloat("scaleRate") == Float.MIN_VALUE, "the least scaleRate");
    }

    /** The button is hit only where the squeeze has moved it to. */
    private static void squeezeAndTapMoreApps() {
        onAnotherThread(() -> {
            setFloat("scaleRate", 0.5f);
            setBool("banner_pos_top", true);
            setBool("viewScale", true);
        });
        check(getFloat("scaleRate") == 0.5f, "scaleRate");
        pass(0.1);
        tap(720, 870);
        calls.add("|");
        tap(720, 435);
        setBool("viewScale", false);
        pass(0.1);
    }

    private static void unlockAndEnterLevelFive() {
        tap(730, 414);
        pass(1.2);
        tap(216, 599);
        pass(0.3);
        tap(541, 423);
        pass(1);
        onAnotherThread(() -> setBool("AllowApplovin", true));
        pass(0.1);
        check(!getBool("AllowApplovin"), "the game takes the reward");
        tap(216, 599);
        pass(1.5);
    }

    /** Only in a level does the back key open the popup. */
    private static void leave() {
        check(!getBool("rectads"), "no popup yet");
        keyReleased(BACK_KEY);
        pass(0.1);
        onAnotherThread(() -> check(getBool("rectads"), "the exit popup is up"));
        tap(204, 108);
        pass(1);
        keyReleased(BACK_KEY);
        pass(1);
        keyReleased(BACK_KEY);
        check(!frame(0.1), "the back key on the menu ends the game");
    }

    /** Stays alive after the game's end, as an application's process does, for half a second of sound. */
    private static void recordSomeMore(File recording) throws InterruptedException {
        for (long enough = recording.length() + 88200; recording.length() < enough;) {
            Thread.sleep(20);
        }
    }

    private static void pass(double seconds) {
        for (long frames = Math.round(seconds * 20); frames > 0; frames--) {
            check(frame(0.05), "the game runs");
        }
    }

    /** In design units. */
    private static void tap(float x, float y) {
        for (int phase : new int[] {BEGAN, ENDED}) {
            touch(phase, 0, x * WIDTH / 768, (1024 - y) * HEIGHT / 1024);
            pass(0.05);
        }
    }

    private static void onAnotherThread(Runnable task) { CompletableFuture.runAsync(task).join(); }

    private static void refused(Class<?> type, String reason, Runnable mistake) {
        try {
            mistake.run();
        } catch (RuntimeException error) {
            check(type.isInstance(error) && error.getMessage().contains(reason), error.toString());
            return;
        }
        throw new AssertionError("not refused: " + reason);
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError(what);
        }
    }
}

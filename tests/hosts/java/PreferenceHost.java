package com.fernhollow.PavilionDayOut;

import static com.fernhollow.PavilionDayOut.NativeGame.*;

/**
 * Starts the game and makes the calls it is given, printing what each gave: "key=value" sets, "key" gets, "pause"
 * pauses and "halt" ends the process at once, as a system may end an activity's.
 */
public final class PreferenceHost {
    public static void main(String[] arguments) {
        start(192, 320, arguments[0], arguments[1]);
        for (int index = 2; index < arguments.length; index++) {
            String call = arguments[index];
            try {
                System.out.println(call + ": " + make(call));
            } catch (RuntimeException error) {
                System.out.println(call + ": " + error.getClass().getName() + ": " + error.getMessage());
            }
        }
    }

    private static String make(String call) {
        if (call.equals("halt")) {
            Runtime.getRuntime().halt(0);
        }
        if (call.equals("pause")) {
            pause();
            return "paused";
        }
        String[] parts = call.split("=", 2);
        boolean number = parts[0].equals("scaleRate");
        if (parts.length == 1) {
            return number ? String.valueOf(getFloat(call)) : String.valueOf(getBool(call));
        }
        if (number) {
            setFloat(parts[0], Float.parseFloat(parts[1]));
        } else {
            setBool(parts[0], Boolean.parseBoolean(parts[1]));
        }
        return "set";
    }
}

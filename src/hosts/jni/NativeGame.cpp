// The native methods of com.fernhollow.PavilionDayOut.NativeGame; docs/java-host.md describes them.

#include "engine/Log.h"
#include "hosts/jni/AppActivity.h"
#include "hosts/jni/HostedGame.h"
#include "hosts/jni/Java.h"

namespace {

using jni::guarded;
using jni::toText;

// Never deleted: the host's threads may still be calling while the process exits.
jni::HostedGame* game = nullptr;

} // namespace

extern "C" {

// Java runs this as it loads the library. The handler around the whole body turns any C++
// exception into `JNI_ERR`, which makes the load fail in Java.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) try {
    engine::setLogSink(engine::standardErrorSink(engine::Priority::debug));
    if (!game) {
        // The activity is never deleted either, so the reference given to the game stays valid for
        // the life of the process.
        game = new jni::HostedGame(*new jni::AppActivity(*vm));
    }
    // The same version that `AppActivity::call` asks for when it fetches its environment.
    return JNI_VERSION_1_6;
} catch (...) {
    return JNI_ERR;
}

// Needs no started game, since the values come from a static function. Java receives them in the
// order red, green, blue, alpha, depth, stencil.
JNIEXPORT jintArray Java_com_fernhollow_PavilionDayOut_NativeGame_contextAttributes(JNIEnv* env, jclass /*type*/) {
    const auto [red, green, blue, alpha, depth, stencil] = pavilion::GameApp::contextAttributes();
    const std::array<jint, 6> bits{red, green, blue, alpha, depth, stencil};
    jintArray array = env->NewIntArray(bits.size());
    // A null array means that Java ran out of memory and has an exception pending, so null is
    // simply returned.
    if (array) {
        env->SetIntArrayRegion(array, 0, bits.size(), bits.data());
    }
    return array;
}

JNIEXPORT void Java_com_fernhollow_PavilionDayOut_NativeGame_start(JNIEnv* env, jclass /*type*/, jint width,
                                                                   jint height, jstring assetFolder,
                                                                   jstring dataFolder) {
    // Both folders are converted inside the guard and before `start` runs, so a null one becomes
    // an IllegalArgumentException, even if the game is already running.
    guarded(env, [&] {
        game->start(width, height, toText(*env, assetFolder, "the asset folder"),
                    toText(*env, dataFolder, "the data folder"));
    });
}

JNIEXPORT jboolean Java_com_fernhollow_PavilionDayOut_NativeGame_frame(JNIEnv* env, jclass /*type*/, jdouble seconds) {
    // After an exception `guarded` returns false, but Java sees the pending exception and not that
    // value, so false alone still means that the game has ended.
    return guarded(env, [&] { return game->frame(seconds); });
}

JNIEXPORT void Java_com_fernhollow_PavilionDayOut_NativeGame_touch(JNIEnv* env, jclass /*type*/, jint phase,
                                                                   jint finger, jfloat x, jfloat y) {
    guarded(env, [&] { game->touch(phase, finger, {x, y}); });
}

JNIEXPORT void Java_com_fernhollow_PavilionDayOut_NativeGame_keyReleased(JNIEnv* env, jclass /*type*/, jint keyCode) {
    guarded(env, [&] { game->keyReleased(keyCode); });
}

JNIEXPORT void Java_com_fernhollow_PavilionDayOut_NativeGame_pause(JNIEnv* env, jclass /*type*/) {
    // A failed write of the preferences is only logged by `pause`, so Java gets no exception for
    // it.
    guarded(env, [] { game->pause(); });
}

JNIEXPORT void Java_com_fernhollow_PavilionDayOut_NativeGame_resume(JNIEnv* env, jclass /*type*/) {
    guarded(env, [] { game->resume(); });
}

JNIEXPORT jboolean Java_com_fernhollow_PavilionDayOut_NativeGame_getBool(JNIEnv* env, jclass /*type*/, jstring key) {
    // The key is converted before the store is asked, so a null key is refused without reaching
    // the game.
    return guarded(env, [&] { return game->getBool(toText(*env, key, "the key")); });
}

JNIEXPORT jfloat Java_com_fernhollow_PavilionDayOut_NativeGame_getFloat(JNIEnv* env, jclass /*type*/, jstring key) {
    return guarded(env, [&] { return game->getFloat(toText(*env, key, "the key")); });
}

JNIEXPORT void Java_com_fernhollow_PavilionDayOut_NativeGame_setBool(JNIEnv* env, jclass /*type*/, jstring key,
                                                                     jboolean value) {
    // Returns after the write has been tried. If the disk fails, Java gets an
    // UncheckedIOException, yet a following `getBool` reads the new value.
    guarded(env, [&] { game->setBool(toText(*env, key, "the key"), value); });
}

JNIEXPORT void Java_com_fernhollow_PavilionDayOut_NativeGame_setFloat(JNIEnv* env, jclass /*type*/, jstring key,
                                                                      jfloat value) {
    // Reports errors as `setBool` does. The number travels as a double inside the property and is
    // narrowed to a float again for the store, which loses nothing.
    guarded(env, [&] { game->setFloat(toText(*env, key, "the key"), value); });
}

} // extern "C"

/*
 * Carries text from Java into C++ and errors the other way. `passOnException` sorts the current
 * C++ exception by type and picks the Java class, and the helpers above it raise that class unless
 * an exception is already pending.
 */
#include "hosts/jni/Java.h"

namespace jni {
namespace {

void throwInJava(JNIEnv& env, const char* className, const char* message) {
    if (env.ExceptionCheck()) {
        return; // the first trouble says more
    }
    // If the class is not found, the lookup has left its own exception pending, so Java still
    // learns of a failure.
    if (jclass type = env.FindClass(className)) {
        env.ThrowNew(type, message);
        env.DeleteLocalRef(type);
    }
}

/// It takes its cause, an IOException, as it is made, so it cannot be thrown by name.
void throwUncheckedIo(JNIEnv& env, const char* message) {
    if (env.ExceptionCheck()) {
        return;
    }
    // Each step runs only if the one before gave a result, because a failed JNI call leaves an
    // exception pending and most JNI functions must not be called then. A null passes down the
    // chain to `error`.
    jclass causeType = env.FindClass("java/io/IOException");
    jclass type = causeType ? env.FindClass("java/io/UncheckedIOException") : nullptr;
    jmethodID makeCause = type ? env.GetMethodID(causeType, "<init>", "(Ljava/lang/String;)V") : nullptr;
    jmethodID make =
        makeCause ? env.GetMethodID(type, "<init>", "(Ljava/lang/String;Ljava/io/IOException;)V") : nullptr;
    jstring text = make ? env.NewStringUTF(message) : nullptr;
    jobject cause = text ? env.NewObject(causeType, makeCause, text) : nullptr;
    jobject error = cause ? env.NewObject(type, make, text, cause) : nullptr;
    if (error) {
        env.Throw(static_cast<jthrowable>(error));
    }
    // Whatever failed has thrown already.
    for (jobject local :
         {error, cause, static_cast<jobject>(text), static_cast<jobject>(type), static_cast<jobject>(causeType)}) {
        // Deleting a local reference is among the few calls allowed while an exception is pending.
        if (local) {
            env.DeleteLocalRef(local);
        }
    }
}

} // namespace

std::string toText(JNIEnv& env, jstring text, const std::string& what) {
    if (!text) {
        throw std::invalid_argument(what + " is null");
    }
    // The size is in bytes of modified UTF-8, but the region below is counted in UTF-16 units: "é"
    // is one unit and two bytes.
    std::string result(env.GetStringUTFLength(text), '\0');
    env.GetStringUTFRegion(text, 0, env.GetStringLength(text), result.data());
    return result;
}

void passOnException(JNIEnv& env) noexcept {
    try {
        // Throws the current exception again so that the handlers can sort it. It must be called
        // from inside a catch block, as a bare `throw` with nothing to rethrow ends the process.
        // The two specific types come before `std::exception`, their base, which would otherwise
        // catch them.
        throw;
    } catch (const std::invalid_argument& error) {
        throwInJava(env, "java/lang/IllegalArgumentException", error.what());
    } catch (const DiskError& error) {
        throwUncheckedIo(env, error.what());
    } catch (const std::exception& error) {
        throwInJava(env, "java/lang/IllegalStateException", error.what());
    } catch (...) {
        throwInJava(env, "java/lang/IllegalStateException", "the game failed");
    }
}

} // namespace jni

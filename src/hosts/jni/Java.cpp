#include "hosts/jni/Java.h"

namespace jni {
namespace {

void throwInJava(JNIEnv& env, const char* className, const char* message) {
    if (env.ExceptionCheck()) {
        return; // the first trouble says more
    }
    if (jclass type = env.FindClass(className)) {
        env.ThrowNew(type, message);
        env.DeleteLocalRef(type);
    }
}

} // namespace

std::string toText(JNIEnv& env, jstring text, const std::string& what) {
    if (!text) {
        throw std::invalid_argument(what + " is null");
    }
    std::string result(env.GetStringUTFLength(text), '\0');
    env.GetStringUTFRegion(text, 0, env.GetStringLength(text), result.data());
    return result;
}

void passOnException(JNIEnv& env) noexcept {
    try {
        throw;
    } catch (const std::invalid_argument& error) {
        throwInJava(env, "java/lang/IllegalArgumentException", error.what());
    } catch (const std::exception& error) {
        throwInJava(env, "java/lang/IllegalStateException", error.what());
    } catch (...) {
        throwInJava(env, "java/lang/IllegalStateException", "the game failed");
    }
}

} // namespace jni

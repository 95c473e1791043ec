/*
 * Forwards each host call to a static Java method that takes no arguments and returns nothing.
 */
#include "hosts/jni/AppActivity.h"

namespace jni {

void AppActivity::call(pavilion::HostCall call) {
    void* attached = nullptr;
    // This fails on a thread that Java does not know, and the call is then dropped.
    if (vm_.GetEnv(&attached, JNI_VERSION_1_6) != JNI_OK) {
        return;
    }
    JNIEnv& env = *static_cast<JNIEnv*>(attached);
    if (jclass activity = env.FindClass("com/fernhollow/PavilionDayOut/AppActivity")) {
        if (jmethodID method = env.GetStaticMethodID(activity, pavilion::methodName(call), "()V")) {
            env.CallStaticVoidMethod(activity, method);
        }
        env.DeleteLocalRef(activity);
    }
    env.ExceptionClear();
}

} // namespace jni

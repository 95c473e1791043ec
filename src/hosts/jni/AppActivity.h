#pragma once

#include "shell/HostActivity.h"

#include <jni.h>

namespace jni {

/// Calls the static methods of the Java activity. A method that is missing, or throws, counts as done.
class AppActivity final : public pavilion::HostActivity {
public:
    explicit AppActivity(JavaVM& vm) : vm_(vm) {}

    void call(pavilion::HostCall call) override;

private:
    JavaVM& vm_;
};

} // namespace jni

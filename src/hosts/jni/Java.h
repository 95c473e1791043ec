#pragma once

#include <jni.h>

#include <stdexcept>
#include <string>

namespace jni {

/// Trouble with the disk.
struct DiskError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `std::invalid_argument` for null, naming `what`.
std::string toText(JNIEnv& env, jstring text, const std::string& what);

/// Hands the C++ exception that is being handled to Java: `std::invalid_argument` as an IllegalArgumentException,
/// `DiskError` as an UncheckedIOException, and anything else as an IllegalStateException.
void passOnException(JNIEnv& env) noexcept;

/// Runs the body of a native method, so that no C++ exception crosses into Java.
template <class Body> auto guarded(JNIEnv* env, Body body) noexcept -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        passOnException(*env);
        return decltype(body())();
    }
}

} // namespace jni

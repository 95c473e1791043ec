#include "engine/Log.h"

#include <iostream>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

std::mutex sinkMutex;

LogSink& currentSink() {
    static LogSink sink = standardErrorSink(Priority::warning);
    return sink;
}

} // namespace

void log(Priority priority, std::string_view tag, std::string_view text) {
    const std::scoped_lock lock(sinkMutex);
    currentSink()(priority, tag, text);
}

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink(), std::move(sink));
}

LogSink standardErrorSink(Priority lowest) {
    return [lowest](Priority priority, std::string_view tag, std::string_view text) {
        if (priority >= lowest) {
            // One write, so that a line from another thread, or on standard output, cannot land inside it.
            std::string line = priority == Priority::debug ? "debug [" : "warning [";
            line.append(tag).append("] ").append(text).append("\n");
            std::cerr << line;
        }
    };
}

} // namespace engine

#include "engine/Log.h"

#include <iostream>
#include <mutex>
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
            std::cerr << (priority == Priority::debug ? "debug" : "warning") << " [" << tag << "] " << text << '\n';
        }
    };
}

} // namespace engine

#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class Priority { debug, warning };

using LogSink = std::function<void(Priority priority, std::string_view tag, std::string_view text)>;

/// Writes one line. Any thread may log.
void log(Priority priority, std::string_view tag, std::string_view text);

/// Returns the sink that was in place. At first that is `standardErrorSink(Priority::warning)`.
LogSink setLogSink(LogSink sink);
LogSink standardErrorSink(Priority lowest);

} // namespace engine

/*
 * Joins kind and subject into one line for the listener, if one is set; a set of file names keeps
 * repeated failures quiet.
 */
#include "engine/Journal.h"

#include "engine/Log.h"

namespace engine {

void Journal::record(std::string_view kind, std::string_view subject) const {
    if (listener_) {
        listener_(std::string(kind).append(subject.empty() ? "" : " ").append(subject));
    }
}

void Journal::recordMissing(const std::string& file) {
    if (missing_.insert(file).second) {
        log(Priority::warning, "assets", file + " is missing or corrupt");
        record("missing", file);
    }
}

} // namespace engine

#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Tells whoever listens what the game does, one line an event: "scene MainScreen", "sound put.mp3".
class Journal {
public:
    using Listener = std::function<void(const std::string& event)>;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    void record(std::string_view kind, std::string_view subject = {}) const;
    /// An asset could not be loaded. Each is recorded and logged only once.
    void recordMissing(const std::string& file);

private:
    Listener listener_;
    std::set<std::string> missing_;
};

} // namespace engine

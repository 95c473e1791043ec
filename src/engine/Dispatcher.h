#pragma once

#include "engine/Layer.h"

#include <deque>
#include <optional>
#include <variant>

namespace engine {

/// Collects the host's input and hands it to the listening layers once a frame.
class Dispatcher {
public:
    /// Only the first finger down counts.
    void touch(Touch::Phase phase, std::int64_t finger, Vec2 location);
    void keyReleased(int keyCode) { queue_.emplace_back(keyCode); }
    /// Ends the touch in progress, if there is one.
    void cancelTouch();

    /// Delivers what has come in, with at most one move. An event for which `audience` yields null is lost.
    void deliver(const std::function<Node*()>& audience);

private:
    void deliverTouch(const Touch& touch, const std::vector<Layer*>& layers);
    static void deliverKey(int keyCode, std::vector<Layer*> layers);

    std::deque<std::variant<Touch, int>> queue_;
    std::optional<std::int64_t> finger_;
    Vec2 lastLocation_;
    std::uint64_t touchNumber_ = 0;
    bool swallowed_ = false;
};

} // namespace engine

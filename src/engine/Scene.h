#pragma once

#include "engine/Node.h"

namespace engine {

/// The root of what is on the screen.
class Scene final : public Node {
public:
    /// Lets time pass for every node: first all actions, then the per-frame updates and timers.
    void advance(double seconds);
    /// From now on none of the scene's timers fires.
    void leave() { left_ = true; }

private:
    bool left_ = false;
};

} // namespace engine

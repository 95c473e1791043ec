#pragma once

#include "shell/Engine.h"

namespace pavilion {

/// A tool's work sound. Asked for on every move, it is heard in pieces, one after another.
class ChunkedEffect final : public Node {
public:
    static ChunkedEffect* addTo(Node& scene) { return scene.add(std::make_unique<ChunkedEffect>()); }

    /// Starts a piece of at most `seconds`, unless one is playing.
    void play(const std::string& effect, float seconds);
    /// Cuts the piece short. Its timer runs on, and ends the next piece early.
    void resetSFX();

private:
    EffectId playing = 0;
};

} // namespace pavilion

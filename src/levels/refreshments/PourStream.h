#pragma once

#include "shell/Engine.h"

namespace pavilion {

/// What runs out of a pouring tool: a picture that hangs from `top` and is uncovered from its right edge, in steps.
class PourStream {
public:
    struct Design {
        const char* picture;
        Vec2 top;
        float tickSeconds;
        int percentPerTick = 10;
    };

    PourStream() = default;
    PourStream(Node& scene, const Design& design);

    void start() const;
    void hide() const { bar->setVisible(false); }

private:
    Design design{};
    ProgressTimer* bar = nullptr;
};

} // namespace pavilion

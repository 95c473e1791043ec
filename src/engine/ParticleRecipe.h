#pragma once

#include "engine/Platform.h"

namespace engine {

/// The keys of a particle property list; docs/particles.md explains them.
struct ParticleRecipe {
    std::vector<std::string> pictures;
    std::vector<Color> colors{{255, 255, 255, 255}};
    float duration = 0;
    float burst = 0;
    float rate = 0;
    float life = 1;
    float lifeVariance = 0;
    float spreadX = 0;
    float spreadY = 0;
    float direction = 0;
    float directionVariance = 180;
    float speed = 0;
    float speedVariance = 0;
    float gravity = 0;
    float drag = 0;
    float startSize = 24;
    float endSize = 24;
    float sizeVariance = 0;
    float spin = 0;
    float opacity = 1;
    float fade = 0.3f;
    bool pointsAhead = false;

    /// None if a key is unknown, a value is of the wrong kind, or there is no picture.
    static std::optional<ParticleRecipe> from(const PropertyList& properties);
};

} // namespace engine

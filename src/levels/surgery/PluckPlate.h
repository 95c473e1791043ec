#pragma once

#include "shell/Engine.h"

#include <array>

namespace pavilion {

/// The dish that slides in from the left to take what the tweezers pull out.
class PluckPlate final : public Sprite {
public:
    /// A name with {} takes the thorn's number.
    struct Pictures {
        const char* dish;
        const char* thorns;
        const char* fullTweezers;
        const char* emptyTweezers;
    };

    static constexpr Vec2 workingSpot{103, 344};
    static constexpr Vec2 parkingSpot = workingSpot - Vec2{500, 0};
    /// From the tweezers' centre.
    static constexpr Vec2 tweezerJaws{-50, 10};
    static constexpr float carrySeconds = 0.8f;

    explicit PluckPlate(const Pictures& scenePictures);

    /// Ends whatever move it was making.
    void slideTo(Vec2 spot, float seconds, float wait = 0);
    /// The tweezers pull out a thorn and carry it here. `index` counts the thorns from 0.
    void collect(Node& thorn, std::size_t index, Sprite& tweezers) const;

private:
    Pictures pictures;
    std::array<Sprite*, 3> plateCopies{};
};

} // namespace pavilion

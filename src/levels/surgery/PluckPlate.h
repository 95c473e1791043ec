#pragma once

#include "shell/Engine.h"

#include <array>

namespace pavilion {

/// The dish that slides in from the left to take what the tweezers pull out.
class PluckPlate final : public Sprite {
public:
    static constexpr Vec2 workingSpot{103, 344};
    static constexpr Vec2 parkingSpot = workingSpot - Vec2{500, 0};
    /// Where the tweezers stand to let go over it.
    static constexpr Vec2 dropSpot{189, 331};

    /// `piecePictures` names its three pieces, which start hidden: "LS_Thorns{}.png".
    PluckPlate(const std::string& picture, const char* piecePictures);

    /// Ends whatever move it was making.
    void slideTo(Vec2 spot, float seconds, float wait = 0);
    /// Pieces count from 0.
    void showPiece(std::size_t piece, float wait) const;

private:
    std::array<Sprite*, 3> plateCopies{};
};

} // namespace pavilion

#pragma once

#include "engine/Sprite.h"

namespace engine {

/// A picture of which only a share shows, none at first. Its box is always the whole picture's.
class ProgressTimer final : public Sprite {
public:
    enum class Sweep {
        fromLeft,
        fromRight,
        radial, ///< Clockwise about the centre, from twelve o'clock.
    };

    ProgressTimer(const std::string& picture, Sweep sweep) : Sprite(picture), sweep_(sweep) {}

    [[nodiscard]] float percentage() const { return percentage_; }
    /// Kept between 0 and 100.
    void setPercentage(float percentage);

private:
    void paintPicture(DrawList& list, const Brush& brush, const Transform& transform) const override;
    [[nodiscard]] std::vector<Vec2> sector() const;

    Sweep sweep_;
    float percentage_ = 0;
};

} // namespace engine

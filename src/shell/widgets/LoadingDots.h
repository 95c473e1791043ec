#pragma once

#include "shell/Engine.h"

namespace pavilion {

/// The dots after "Loading": one pops up each second, then all three go together.
class LoadingDots final : public Node {
public:
    using Spots = std::array<Vec2, 3>;

    static constexpr std::string_view picture = "Loading_dot_animation.png";

    explicit LoadingDots(const Spots& spots);

private:
    void dotAction();

    std::vector<Sprite*> dots;
};

} // namespace pavilion

#pragma once

#include "shell/Engine.h"

namespace pavilion {

/// An arrow that bobs over what to touch next. Both kinds start hidden.
class HintArrow final : public Sprite {
public:
    /// A small, leaning arrow, to be sent from target to target with `pointAt`.
    static HintArrow* addSlanted(Node& scene);
    /// A large arrow that is always bobbing at its spot, to be shown and hidden with `setVisible`. It first flies
    /// there from the origin.
    static HintArrow* addUpright(Node& scene, Vec2 spot);

    HintArrow() : Sprite("commonHint_arrow.png") {}

    void pointAt(Vec2 target);
    void bobBetween(Vec2 first, Vec2 second);
    void dismiss();
};

} // namespace pavilion

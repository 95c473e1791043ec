#pragma once

#include "shell/Engine.h"

namespace pavilion {

/// The two arrows of a paged panel. The one that leads nowhere is dimmed, and takes no tap.
struct PageArrows {
    Sprite* prevArrow = nullptr;
    Sprite* nextArrow = nullptr;
    int dimmed = 150;

    /// +1 for a tap on the live next arrow, -1 for the previous one, otherwise 0.
    [[nodiscard]] int stepAt(Vec2 touch) const;
    /// Pages count from 0.
    void showPage(int page, int pageCount) const;
};

} // namespace pavilion

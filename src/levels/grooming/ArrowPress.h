#pragma once

#include "levels/common/PageArrows.h"

namespace pavilion {

/// Clicks and bounces the live arrow under the touch, unless it is still bouncing. Gives its step, or 0.
int pressArrow(const PageArrows& arrows, Vec2 touch);

} // namespace pavilion

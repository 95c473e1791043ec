/*
 * Lets GoogleTest print the engine's values readably in failure messages; it finds each PrintTo
 * through its argument's namespace, so they must stay in `engine`.
 */
#pragma once

#include "engine/Platform.h"

#include <ostream>

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

inline void PrintTo(Scale scale, std::ostream* out) { *out << scale.x << " by " << scale.y; }

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " by " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

// The plus signs turn byte-sized channels into ints, so 65 prints as a number, not as "A".
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.red << ", " << +color.green << ", " << +color.blue << ", " << +color.alpha << ')';
}

} // namespace engine

/*
 * Builds the maps that place nodes and carries shapes through them. placing makes a map, around
 * takes a rectangle forwards through it, and undo takes a point backwards.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Vec2 heading(float degrees) {
    // Whole turns come off first, so that a node that has spun round has exactly its old box.
    const float radians = std::fmod(degrees, 360.0f) * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

Transform Transform::placing(Vec2 pivot, Vec2 position, Scale scale, float degrees) {
    const Vec2 up = heading(degrees);
    // The x axis is up turned a quarter clockwise: at 90 degrees up is (1, 0) and the x axis (0,
    // -1).
    Transform result{Vec2{up.y, -up.x} * scale.x, up * scale.y, {}};
    result.origin = position - result.along(pivot);
    return result;
}

Rect Transform::around(const Rect& rect) const {
    const Vec2 a = (*this)({rect.x, rect.y});
    const Vec2 b = (*this)({rect.right(), rect.y});
    const Vec2 c = (*this)({rect.x, rect.top()});
    const Vec2 d = (*this)({rect.right(), rect.top()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

std::optional<Vec2> Transform::undo(Vec2 point) const {
    const float area = determinant();
    // isnormal also turns away NaN, infinite and subnormal areas, which would spoil the division
    // below.
    if (!std::isnormal(area)) {
        return std::nullopt;
    }
    const Vec2 offset = point - origin;
    return Vec2{(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

} // namespace engine

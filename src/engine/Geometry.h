#pragma once

#include <cmath>
#include <optional>

namespace engine {

/// A point or an offset in design units: origin bottom left, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    [[nodiscard]] float length() const { return std::hypot(x, y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

/// Exactly `to` at 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float fraction) {
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
}

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A plain number stands for the same scale on both axes.
struct Scale {
    float x;
    float y;

    constexpr Scale(float both) : x(both), y(both) {}
    constexpr Scale(float horizontal, float vertical) : x(horizontal), y(vertical) {}

    friend constexpr bool operator==(Scale, Scale) = default;
};

/// An upright rectangle from its bottom left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// Holds no point and meets no rectangle, not even itself.
    static constexpr Rect nowhere() { return {0, 0, -1, -1}; }

    [[nodiscard]] constexpr bool isNowhere() const { return width < 0 || height < 0; }
    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    [[nodiscard]] constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    [[nodiscard]] constexpr bool meets(const Rect& other) const {
        return !isNowhere() && !other.isNowhere() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, both about `pivot`, which lands on `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Scale scale, float degrees);

    [[nodiscard]] constexpr Vec2 operator()(Vec2 point) const { return along(point) + origin; }
    [[nodiscard]] constexpr Vec2 along(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    [[nodiscard]] constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The upright rectangle around the mapped one.
    [[nodiscard]] Rect around(const Rect& rect) const;
    /// The point that is mapped onto `point`; none if the map squashes everything flat.
    [[nodiscard]] std::optional<Vec2> undo(Vec2 point) const;

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.along(inner.xAxis), outer.along(inner.yAxis), outer(inner.origin)};
    }
};

/// The unit vector `degrees` clockwise from straight up.
Vec2 heading(float degrees);

} // namespace engine

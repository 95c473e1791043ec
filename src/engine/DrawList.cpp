#include "engine/DrawList.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

Rect overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    return {left, bottom, std::min(a.right(), b.right()) - left, std::min(a.top(), b.top()) - bottom};
}

} // namespace

void DrawList::addRect(const Brush& brush, Rect part, const Transform& transform) {
    // Under any other blend a transparent pixel can still change what lies beneath it.
    const bool plainBlend = brush.blend == BlendFunc{};
    if (!transform.around(part).meets(canvas_)) {
        return; // and its pixels need not be waited for
    }
    if (brush.texture) {
        brush.texture->awaitPixels();
    }
    if (brush.texture && plainBlend) {
        part = overlap(part, brush.texture->inked);
    }
    if (part.width <= 0 || part.height <= 0 || !transform.around(part).meets(canvas_)) {
        return;
    }

    const bool solid = plainBlend && brush.tint.alpha == 255 && (!brush.texture || brush.texture->opaque);
    if (solid && coversCanvas(part, transform)) {
        batches_.clear();
        shapeCount_ = 0;
    }
    const std::array<Vec2, 4> corners{
        {{part.x, part.y}, {part.right(), part.y}, {part.right(), part.top()}, {part.x, part.top()}}};
    // What is solid keeps its blend all the same: a software renderer builds a pipeline for every blend that it meets,
    // and the first frame would wait for one more.
    append(brush, corners, transform);
}

void DrawList::addFan(const Brush& brush, std::span<const Vec2> corners, const Transform& transform) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    if (transform.around({left.x, bottom.y, right.x - left.x, top.y - bottom.y}).meets(canvas_)) {
        append(brush, corners, transform);
    }
}

void DrawList::append(const Brush& brush, std::span<const Vec2> corners, const Transform& transform) {
    if (batches_.empty() || batches_.back().texture != brush.texture || batches_.back().blend != brush.blend) {
        batches_.push_back({brush.texture, brush.blend, {}});
    }
    const Size size = brush.texture ? brush.texture->size : Size{1, 1};
    for (std::size_t next = 2; next < corners.size(); ++next) {
        for (const Vec2 corner : {corners[0], corners[next - 1], corners[next]}) {
            const Vec2 texel{corner.x / size.width, 1 - corner.y / size.height};
            batches_.back().triangles.push_back({transform(corner), brush.tint, texel});
        }
    }
    ++shapeCount_;
}

bool DrawList::coversCanvas(const Rect& part, const Transform& transform) const {
    const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    const Rect covered = transform.around(part);
    return upright && covered.contains({0, 0}) && covered.contains({canvas_.right(), canvas_.top()});
}

} // namespace engine

#include "engine/ProgressTimer.h"

#include <algorithm>

namespace engine {

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::paintPicture(DrawList& list, const Brush& brush, const Transform& transform) const {
    if (percentage_ == 0) {
        return;
    }
    if (sweep_ == Sweep::radial && percentage_ < 100) {
        list.addFan(brush, sector(), transform);
        return;
    }
    const auto [width, height] = size();
    const float shown = width * percentage_ / 100;
    list.addRect(brush, {sweep_ == Sweep::fromRight ? width - shown : 0, 0, shown, height}, transform);
}

// The sweep is worked out on a square and stretched to the picture, so it passes the corners at odd eighths.
std::vector<Vec2> ProgressTimer::sector() const {
    const Vec2 centre{size().width / 2, size().height / 2};
    const auto onEdge = [centre](float degrees) {
        const Vec2 ray = heading(degrees);
        // Dividing lands exactly on the edge. A hair beyond it, and the renderer would refuse the whole shape.
        const float longest = std::max(std::abs(ray.x), std::abs(ray.y));
        return centre + Vec2{ray.x / longest * centre.x, ray.y / longest * centre.y};
    };
    const float swept = percentage_ * 3.6f;
    std::vector corners{centre, onEdge(0)};
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        if (corner < swept) {
            corners.push_back(onEdge(corner));
        }
    }
    corners.push_back(onEdge(swept));
    return corners;
}

} // namespace engine

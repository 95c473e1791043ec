#pragma once

#include "shell/GameLayer.h"

namespace pavilion {

/// An empty scene to start a new one from: it takes every touch for itself and logs where each ends.
class SkeletonScene final : public GameLayer, public Factories<SkeletonScene> {
public:
    SkeletonScene() {
        listenToKeys();
        enableTouches();
    }

    void enableTouches() { listenToTouches(Touches::swallowed); }
    void disableTouches() { listenToTouches(Touches::ignored); }

private:
    void onTouchEnded(Vec2 touch) override { logDebug(fmt::format("Vec2({:.2f},{:.2f})", touch.x, touch.y)); }
};

} // namespace pavilion

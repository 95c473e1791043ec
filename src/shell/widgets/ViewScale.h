#pragma once

#include "shell/GameLayer.h"

namespace pavilion {

/// Squeezes a scene away from the host's advertising banner, following the preferences frame by frame.
class ViewScale final : public GameLayer, public Factories<ViewScale> {
public:
    ViewScale();

    void scaleView(Node& scene) { squeezeTarget = &scene; }
    /// Also undoes any squeeze at once.
    void scaleViewY(Node& scene);

private:
    void update(float seconds) override;
    void onTouchEnded(Vec2 touch) override { logTouch(touch, "POSX", "POSY"); }
    void squeezeTo(float share);

    Node* squeezeTarget = nullptr;
};

} // namespace pavilion

#pragma once

#include "shell/GameScene.h"
#include "shell/widgets/Particle.h"
#include "shell/widgets/setting_penal.h"

namespace pavilion {

struct LevelWidgets {
    int panelZ = overlayZ;
    bool squeezed = true;
};

/// A scene in which something is made or mended. It never ends by itself: it celebrates, and waits to be left.
class LevelScene : public GameScene {
protected:
    explicit LevelScene(LevelWidgets widgets = {});

    /// The silent sparkle of a finished step, through the particle layer.
    void stepBurst(Vec2 position, float delay = 0) const { particleLayer->showParticle(position, false, delay); }
    /// Confetti and the fanfare, through the particle layer.
    void successBurst(Vec2 position, float delay = 0) const { particleLayer->showParticle(position, true, delay); }
    /// Confetti and the fanfare at once, among the scene's own things.
    void sceneSuccessBurst(Vec2 position = canvasCentre, int z = 0);
    /// The back button starts to pulse. With a success burst, this is how a level says that it is complete.
    void inviteToLeave() const;

    /// The unseen reach of a dragged tool. It starts off the screen.
    Sprite* addSensorDot();

    setting_penal* const settingPanel;
    Particle* const particleLayer;
};

} // namespace pavilion

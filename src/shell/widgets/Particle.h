#pragma once

#include "shell/GameLayer.h"

namespace pavilion {

/// Plays a scene's bursts over it: the success burst with its fanfare, and a silent one for a finished step.
class Particle final : public GameLayer, public Factories<Particle> {
public:
    Particle() { TouchOn(); }
    static std::unique_ptr<Scene> scene() { return createScene(); }

    /// One burst of each kind can be pending, and both show where the latest request says.
    void showParticle(Vec2 pos, bool levelDone, float delay);

private:
    void levelCompleteParticle();
    void eventCompleteParticle() { burst("fruit.plist"); }
    void burst(const std::string& file);

    Vec2 burstPosition;
};

} // namespace pavilion

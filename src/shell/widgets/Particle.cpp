/*
 * Holds a burst's position until a timer sets it off, since the scheduled methods take no
 * arguments.
 */
#include "shell/widgets/Particle.h"

namespace pavilion {

void Particle::showParticle(Vec2 pos, bool levelDone, float delay) {
    burstPosition = pos;
    scheduleOnce(levelDone ? &Particle::levelCompleteParticle : &Particle::eventCompleteParticle, delay);
}

void Particle::levelCompleteParticle() {
    burst("success (7).plist");
    playEffect("GameComplete.mp3");
}

// The emitter is held to half a second.
void Particle::burst(const std::string& file) { addParticles(file, burstPosition)->setDuration(0.5f); }

} // namespace pavilion

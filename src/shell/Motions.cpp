/*
 * Composes the shared movements from engine actions and hands each back for the caller to run.
 */
#include "shell/Motions.h"

namespace pavilion {

Action pulse(float seconds, Scale first, Scale second) {
    return sequence(scaleTo(seconds, first), scaleTo(seconds, second));
}

Action pressBounce() { return sequence(scaleTo(0.2f, 0.8f), easeBackOut(scaleTo(0.2f, 1))); }

Action rock(float secondsEachWay, float degrees) {
    // The angles are absolute, not steps: wiggle() goes to -10, 10 and 0 degrees, 0.4 seconds
    // each, 1.2 in all.
    return sequence(rotateTo(secondsEachWay, -degrees), rotateTo(secondsEachWay, degrees), rotateTo(secondsEachWay, 0));
}

Action wiggle() { return rock(0.4f, 10); }

Action titlePulse() { return sequence(scaleTo(0.4f, 0.9f), easeElasticOut(scaleTo(0.4f, 1), 0.5f), delay(1)); }

Action slideIn(float seconds, Vec2 position) { return easeBackOut(moveTo(seconds, position)); }

} // namespace pavilion

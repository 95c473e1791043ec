/*
 * Builds the small actions that levels hand to `run`; each function composes and returns an
 * `Action`, so nothing moves until a node runs it.
 */
#include "levels/common/LevelMotions.h"

namespace pavilion {

Action blinking(float secondsOpen, float secondsShut) {
    return forever(sequence(delay(secondsOpen), show(), delay(secondsShut), hide()));
}

Action fadeAway(float seconds) { return sequence(fadeOut(seconds), scaleTo(0, 0)); }

Action spinToScale(float seconds, Scale scale) {
    return easeBackIn(spawn(rotateBy(seconds, 360), scaleTo(seconds, scale)));
}

Action through(float secondsEach, const std::vector<Vec2>& points) {
    std::vector<Action> moves;
    moves.reserve(points.size());
    for (const Vec2 point : points) {
        moves.push_back(moveTo(secondsEach, point));
    }
    return sequence(std::move(moves));
}

Action playing(std::string effect) {
    // The closure owns the name, as it plays after the caller's string may be gone.
    return call([effect = std::move(effect)] { playEffect(effect); });
}

} // namespace pavilion

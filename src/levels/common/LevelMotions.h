#pragma once

#include "shell/Engine.h"

// Small movements that several levels share.

namespace pavilion {

/// For a hidden picture of closed eyes, laid over a face.
Action blinking(float secondsOpen, float secondsShut);
/// Fades out, and then can no longer be hit.
Action fadeAway(float seconds);
/// A thumbnail's full turn as it grows in or shrinks out.
Action spinToScale(float seconds, Scale scale);
/// From point to point, in the same time for each.
Action through(float secondsEach, const std::vector<Vec2>& points);
/// A sound effect, as a step of a sequence.
Action playing(std::string effect);

} // namespace pavilion

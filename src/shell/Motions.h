#pragma once

#include "shell/Engine.h"

// Small movements that many things share.

namespace pavilion {

/// To one scale and then to the other, `seconds` each way.
Action pulse(float seconds, Scale first, Scale second);
/// A button's answer to a press.
Action pressBounce();
/// To the left, to the right, and upright again.
Action rock(float secondsEachWay, float degrees);
/// A slow rock that invites a tap.
Action wiggle();
/// One breath of a title, with the rest after it.
Action titlePulse();
/// A move that overshoots a little and settles.
Action slideIn(float seconds, Vec2 position);

} // namespace pavilion

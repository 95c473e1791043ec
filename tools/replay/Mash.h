#pragma once

#include "engine/Random.h"
#include "replay/Rig.h"

namespace replay {

/// Plays as a small child might: taps, double taps, drags and scribbles, anywhere on the canvas.
void mash(Rig& rig, engine::Random& random, double seconds);

} // namespace replay

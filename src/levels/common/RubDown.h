#pragma once

#include "shell/Engine.h"

namespace pavilion {

/// One rub of a blemish: it fades by `step` while it is above `threshold`, and the rub after that wipes it away.
/// Returns whether it is gone.
bool rubDown(Node& blemish, int step, int threshold);

/// Leaves nothing to see or to hit.
void wipeAway(Node& blemish);

} // namespace pavilion

#pragma once

// The engine's words, as the game's own.

#include "engine/Action.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

#include <fmt/core.h>

#include <array>

namespace pavilion {

using namespace engine;

} // namespace pavilion

#pragma once

#include "shell/GameApp.h"

namespace pavilion {

/// The first thing that any host calls. The host keeps the application for as long as it runs.
std::unique_ptr<GameApp> startHook(HostActivity& host);

/// Every scene of the game.
std::span<const Route> routes();
std::optional<SceneId> sceneNamed(std::string_view name);
std::vector<std::string> sceneNames();

/// The highest `whichLevel` that means anything: the loading screen knows two more than the map.
inline constexpr int highestLevel = 12;

} // namespace pavilion

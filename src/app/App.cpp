/*
 * Builds the game for a host, and answers questions about scene names by searching the route table
 * in order.
 */
#include "app/App.h"

#include "engine/Log.h"

#include <algorithm>

namespace pavilion {

std::unique_ptr<GameApp> startHook(HostActivity& host) {
    engine::log(engine::Priority::debug, "main", __func__);
    return std::make_unique<GameApp>(host, routes());
}

std::optional<SceneId> sceneNamed(std::string_view name) {
    // A span is a borrowed range, so the iterator outlasts the temporary that routes() returns.
    const auto route = std::ranges::find(routes(), name, &Route::name);
    return route == routes().end() ? std::nullopt : std::optional(route->id);
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const Route& route : routes()) {
        names.emplace_back(route.name);
    }
    return names;
}

} // namespace pavilion

#pragma once

#include "engine/Director.h"
#include "shell/HostActivity.h"
#include "shell/Routes.h"

#include <span>

namespace pavilion {

/// In bits.
struct ContextAttributes {
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
};

/// The application, as its host sees it. There is one, and a fresh game state begins with it.
class GameApp final : public engine::Service {
public:
    GameApp(HostActivity& host, std::span<const Route> routes);
    ~GameApp() override;

    static GameApp& instance();

    [[nodiscard]] static ContextAttributes contextAttributes() { return {8, 8, 8, 8, 24, 8}; }

    // These need the director.

    void launchFinished(SceneId first = SceneId::StartScreen) const;
    static void enteredBackground();
    static void willEnterForeground();

    [[nodiscard]] HostActivity& host() const { return host_; }
    /// None for a scene that has no route.
    [[nodiscard]] std::optional<engine::SceneMaker> makerOf(SceneId scene) const;
    /// What a host may have decoded while it opens its screen, before the scene is set up.
    [[nodiscard]] std::vector<std::string> firstPicturesOf(SceneId scene) const;

private:
    HostActivity& host_;
    std::span<const Route> routes_;
};

} // namespace pavilion

/*
 * Fades to the scene that the maker builds; without a maker the running scene stays.
 */
#include "shell/Routes.h"

#include "shell/GameApp.h"

namespace pavilion {

void goTo(SceneId scene, float fadeSeconds) {
    if (auto maker = GameApp::instance().makerOf(scene)) {
        engine::director().replaceScene(std::move(*maker), fadeSeconds);
    }
}

} // namespace pavilion

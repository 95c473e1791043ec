/*
 * Prepares a screen for play, and quiets it before the back key's exit.
 */
#include "shell/GameScene.h"

#include "shell/widgets/ViewScale.h"

namespace pavilion {

GameScene::GameScene(bool squeezed) {
    storeFlag(preference::rectads, false);
    if (squeezed) {
        add(ViewScale::create(), overlayZ)->scaleView(*this);
    }
    listen();
    // The lock is the director's, so one that the previous screen left on ends here.
    TouchOn();
}

void GameScene::backOutTo(SceneId scene) {
    stopAllEffects();
    unscheduleAll();
    goTo(scene);
}

} // namespace pavilion

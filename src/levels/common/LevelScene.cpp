/*
 * Gives a level its settings panel and particle layer, and the means to celebrate and to invite
 * the player out.
 */
#include "levels/common/LevelScene.h"

namespace pavilion {

// Members initialise in declaration order, so the panel is added before the particle layer.
LevelScene::LevelScene(LevelWidgets widgets)
    : GameScene(widgets.squeezed), settingPanel(add(setting_penal::create(), widgets.panelZ)),
      particleLayer(add(Particle::create(), overlayZ)) {}

void LevelScene::sceneSuccessBurst(Vec2 position, int z) {
    addBurst("success (7).plist", position, z);
    playEffect("GameComplete.mp3");
}

void LevelScene::inviteToLeave() const {
    settingPanel->Setting_btn_effect_Open();
    settingPanel->level_btn_effect();
}

Sprite* LevelScene::addSensorDot() { return addSprite("dot.png", offScreenPos, {.z = -1, .scale = 0.5f}); }

} // namespace pavilion

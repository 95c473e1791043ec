#pragma once

#include "shell/GameScene.h"

namespace pavilion {

/// The title screen. It starts the music, which then plays until the game ends.
class MainScreen final : public GameScene, public Factories<MainScreen> {
public:
    MainScreen();

private:
    void CreateObjects();
    void EntryEffect();
    void IdeaEffect();
    void RedirectToLevel() { goTo(SceneId::LevelScreen); }
    void MoreApp();

    [[nodiscard]] bool isGateClosed() const override { return game.isLoadingScreen || game.isExitShow; }
    void onTouchBegan(Vec2 touch) override;
    void onBackKey() override;

    Sprite* backTitle = nullptr;
    Sprite* frontTitle = nullptr;
    Sprite* playButton = nullptr;
    Sprite* moreAppsButton = nullptr;
};

} // namespace pavilion

#pragma once

#include "shell/GameScene.h"

namespace pavilion {

/// The level map: ten picture buttons, four to a page. A rewarded video unlocks levels 5 to 10.
class LevelScreen final : public GameScene, public Factories<LevelScreen> {
public:
    LevelScreen();

private:
    struct Level {
        int number;
        Sprite* button;
        Sprite* lockBadge; ///< Null for the free levels.

        [[nodiscard]] bool isLocked() const { return lockBadge && lockBadge->isVisible(); }
    };

    void CreateObjects();
    void CreateWatchVidPop();
    void LevelEffect();

    [[nodiscard]] bool isGateClosed() const override { return game.isLoadingScreen || game.isExitShow; }
    void onTouchBegan(Vec2 touch) override;
    void onBackKey() override { backOutTo(SceneId::MainScreen); }
    void tapMap(Vec2 touch);
    void tapPopup(Vec2 touch);

    void turnPage(Sprite& arrow, int step);
    void slideToPage();
    void choose(const Level& level, Vec2 touch);
    void redirectToLevels();

    void ShowPop(bool open);
    void showVideoAd();
    /// Runs only while the video's reward is awaited.
    void update(float seconds) override;

    int page = 1;
    std::vector<Level> levels;
    Sprite* nextArrow = nullptr;
    Sprite* previousArrow = nullptr;
    Sprite* homeButton = nullptr;
    Sprite* moreAppsButton = nullptr;
    Layer* popup = nullptr;
    Sprite* watchButton = nullptr;
    Sprite* cancelButton = nullptr;
};

} // namespace pavilion

#pragma once

#include "shell/GameScene.h"

namespace pavilion {

/// The splash: a bar fills, and the main menu follows. Nothing the player does changes that.
class StartScreen final : public GameScene, public Factories<StartScreen> {
public:
    StartScreen();

    /// All that its first frame shows, which can be decoded while the window opens.
    static std::vector<std::string> pictures();

private:
    void addTimer();
    void addProgressBar();
    void levelRedirect() { goTo(SceneId::MainScreen); }
    /// The splash comes before any sound of the game's.
    void EntrySound() = delete;

    void onTouchEnded(Vec2 touch) override { logTouch(touch); }
};

} // namespace pavilion

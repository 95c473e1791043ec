#pragma once

#include "levels/common/PageArrows.h"
#include "shell/GameScene.h"
#include "shell/widgets/Particle.h"

namespace pavilion {

/// Level 7 begins outside the barber's, where one of four players is chosen to be groomed.
class CharacterSelectScreen final : public GameScene, public Factories<CharacterSelectScreen> {
public:
    CharacterSelectScreen();

private:
    void onTouchBegan(Vec2 touch) override;
    void onBackKey() override { backOutTo(SceneId::LevelScreen); }

    void showPlayer(int number);
    void choosePlayer();
    void redirToBeardView();

    Particle* particleLayer = nullptr;
    PageArrows arrows{.dimmed = 100};
    Sprite* backButton = nullptr;
    Sprite* charSprite = nullptr;
    Sprite* blinkSprite = nullptr;
    int charIndex = 1; ///< Counted from 1, like `whichChar`.
};

} // namespace pavilion

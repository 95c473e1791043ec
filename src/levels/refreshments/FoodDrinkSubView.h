#pragma once

#include "shell/GameScene.h"

namespace pavilion {

/// Level 6's menu: juice, salad, or tea and coffee. Each of them comes back here when it is left.
class FoodDrinkSubView final : public GameScene, public Factories<FoodDrinkSubView> {
public:
    FoodDrinkSubView();

private:
    void CreateObjects();
    void LevelEffect();

    void onTouchBegan(Vec2 touch) override;
    void onBackKey() override { backOutTo(SceneId::LevelScreen); }
    void redirectToLevels();

    std::vector<Sprite*> activityButtons;
    Sprite* backButton = nullptr;
    std::size_t chosenActivity = 0; ///< The last one tapped before the scene changes.
};

} // namespace pavilion

#pragma once

#include "levels/common/CategoryPanel.h"
#include "levels/common/LevelScene.h"

namespace pavilion {

/// Level 8: a boy is dressed from nine kinds of kit, in a place of the player's choosing.
class Boy_DressUp final : public LevelScene, public Factories<Boy_DressUp> {
public:
    Boy_DressUp();

private:
    Sprite* addPlace(int number);
    void CreateObjcts();
    void onTouchBegan(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;

    void changeBackground();
    void putOn(int category, int item);

    Sprite* background = nullptr;
    int bgIndex = 1; ///< The place that the next tap shows.
    Sprite* bgChangeButton = nullptr;
    CategoryPanel* panel = nullptr;
    std::vector<Sprite*> boyLayers;
    bool dressDone = false;
};

} // namespace pavilion

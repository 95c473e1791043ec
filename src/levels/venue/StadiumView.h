#pragma once

#include "levels/common/CategoryPanel.h"
#include "levels/common/LevelScene.h"

namespace pavilion {

/// Level 5: a look is chosen for each of the stadium's seven parts.
class StadiumView final : public LevelScene, public Factories<StadiumView> {
public:
    StadiumView();

private:
    void CreateObjcts();
    void onTouchBegan(Vec2 touch) override;
    void giveLook(int part, int look);

    CategoryPanel* panel = nullptr;
    std::vector<Sprite*> parts;
    bool isLevelDone = false;
};

} // namespace pavilion

#pragma once

#include "shell/GameLayer.h"

namespace pavilion {

/// A bar fills, and the scene for `whichLevel` follows. Its table is not the map's: it also has the first-aid room.
class LoadingScreen final : public GameLayer, public Factories<LoadingScreen> {
public:
    LoadingScreen();

private:
    void addSpinner();
    void addProgressBar();
    void levelRedirect();

    void onTouchEnded(Vec2 touch) override;
    void onBackKey() override { stopAllEffects(); }
};

} // namespace pavilion

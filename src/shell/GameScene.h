#pragma once

#include "shell/GameLayer.h"
#include "shell/HostActivity.h"
#include "shell/Routes.h"

namespace pavilion {

/// A whole screen: it tells the host that no popup is up, makes room for the banner, listens, and unlocks input.
class GameScene : public GameLayer {
protected:
    explicit GameScene(bool squeezed = true);

    /// The small celebration under the finger that chose something.
    void showTouchBurst(Vec2 touch, int z = 0) { addBurst("success.plist", touch, z); }
    /// The back key's way out of a menu: all falls silent and still.
    void backOutTo(SceneId scene);
    /// Nothing is played on the way in.
    void EntrySound() {}
};

} // namespace pavilion

#pragma once

#include "shell/GameState.h"
#include "shell/Idioms.h"
#include "shell/Motions.h"

namespace pavilion {

/// Gives a screen or widget its two factories. Its constructor is its set-up.
template <class Self> struct Factories {
    static std::unique_ptr<Self> create() { return std::make_unique<Self>(); }

    static std::unique_ptr<Scene> createScene() {
        auto scene = std::make_unique<Scene>();
        scene->add(create());
        return scene;
    }
};

/// What every screen and widget stands on.
class GameLayer : public Layer {
protected:
    // The lock is the whole application's: it stops every touch and the back key, and any `TouchOn` ends it.

    void TouchOn();
    void TouchOff();
    void lockInput(float seconds);

    /// Has the handlers below called.
    void listen();

    // Touches come in this layer's own space. Only the end of a touch gets past a closed gate.

    virtual void onTouchBegan(Vec2 /*touch*/) {}
    virtual void onTouchMoved(Vec2 /*touch*/) {}
    virtual void onTouchEnded(Vec2 /*touch*/) {}
    virtual void onBackKey() {}
    [[nodiscard]] virtual bool isGateClosed() const { return game.isExitShow; }
    /// Where the finger was before the move that is being handled.
    [[nodiscard]] Vec2 previousTouch() const { return previousTouch_; }

    Sprite* addBackground(const std::string& picture, int z = 0);
    /// A burst that is seen as large on any window.
    ParticleSystem* addBurst(const std::string& file, Vec2 position, int z = 0);

    // The window against the design space. The exact fit makes them all 1, so layouts are plain design units.
    const float scalefactorx = size().width / designSpace.width;
    const float scalefactory = size().height / designSpace.height;
    const float scalefactoravg = (scalefactorx + scalefactory) / 2;

private:
    void onTouch(const Touch& touch) final;
    void onKeyReleased(int keyCode) final;

    Vec2 previousTouch_;
};

void logDebug(std::string_view text);
/// Logs a touch in a form that can be pasted into a layout: "Vec2(scalefactorx*384,scalefactory*512)".
void logTouch(Vec2 touch, std::string_view xFactor = "scalefactorx", std::string_view yFactor = "scalefactory");

} // namespace pavilion

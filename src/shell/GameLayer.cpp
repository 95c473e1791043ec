/*
 * Turns the engine's touches and key releases into calls to the handlers that a screen overrides,
 * once `listen` has been called, and gives screens shared helpers for locking input, adding scaled
 * pictures and logging touches.
 */
#include "shell/GameLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace pavilion {

void GameLayer::TouchOn() { director().setInputEnabled(true); }

void GameLayer::TouchOff() { director().setInputEnabled(false); }

// The timer belongs to this layer. If it is unscheduled before it fires, input stays off until
// something else calls `TouchOn`, as the `GameScene` constructor does.
void GameLayer::lockInput(float seconds) {
    TouchOff();
    scheduleOnce(&GameLayer::TouchOn, seconds);
}

void GameLayer::listen() {
    listenToTouches(Touches::shared);
    listenToKeys();
}

Sprite* GameLayer::addBackground(const std::string& picture, int z) {
    return addSprite(picture, canvasCentre, {.z = z, .scale = {scalefactorx, scalefactory}});
}

ParticleSystem* GameLayer::addBurst(const std::string& file, Vec2 position, int z) {
    return addParticles(file, position, {.z = z, .scale = {scalefactorx, scalefactory}});
}

void GameLayer::onTouch(const Touch& touch) {
    const Vec2 location = toLocal(touch.location);
    previousTouch_ = toLocal(touch.previous);
    // Tested before the gate, so that a drag begun before the gate closed can still be let go.
    if (touch.phase == Touch::Phase::ended) {
        onTouchEnded(location);
    } else if (isGateClosed()) {
        return;
    } else if (touch.phase == Touch::Phase::began) {
        onTouchBegan(location);
    } else {
        onTouchMoved(location);
    }
}

void GameLayer::onKeyReleased(int keyCode) {
    if (keyCode == backKey) {
        onBackKey();
    }
}

void logDebug(std::string_view text) { log(Priority::debug, "game", text); }

void logTouch(Vec2 touch, std::string_view xFactor, std::string_view yFactor) {
    logDebug(fmt::format("Vec2({}*{:2.0f},{}*{:2.0f})", xFactor, touch.x, yFactor, touch.y));
}

} // namespace pavilion

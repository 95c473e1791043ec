#pragma once

#include "shell/GameLayer.h"

namespace pavilion {

/// Shows the player where to act, with a pulsing ring and a hand. A gesture runs until it is hidden, even beside a
/// newer one.
class Hint final : public GameLayer, public Factories<Hint> {
public:
    Hint() { TouchOn(); }
    static std::unique_ptr<Scene> scene() { return createScene(); }

    void ShowRoundHint(float delay, Vec2 pos) const;
    void HideRoundHint() const;

    /// The hand drags from one point to the other, over and over.
    void OneWayHint(float delay, Vec2 from, Vec2 to) const;
    /// The hand goes to and fro.
    void TwoWayHint(float delay, Vec2 from, Vec2 to) const;
    void pressHint(float delay, Vec2 pos) const;
    void HideHandHint() const;

    static constexpr Vec2 parked{100000, 100000};

    Sprite* const roundHintSprite = addSprite("RoundHint.png", parked, {.scale = 0.4f});
    Sprite* const handHintSprite = addSprite("HandHint.png", parked);
};

} // namespace pavilion

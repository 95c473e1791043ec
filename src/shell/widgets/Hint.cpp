/*
 * Drives the ring and the hand through one recipe, gesture(): wait, jump to the start, then repeat
 * a round a million times. During the wait a hidden sprite stays parked.
 */
#include "shell/widgets/Hint.h"

namespace pavilion {
namespace {

Action gesture(float wait, Vec2 start, const Action& round) {
    return sequence(delay(wait), place(start), repeat(1'000'000, round));
}

void park(Sprite& sprite) {
    // Without this, a gesture still waiting or looping would bring the sprite back from its
    // parking place.
    sprite.stopActions();
    sprite.setPosition(Hint::parked);
}

} // namespace

void Hint::ShowRoundHint(float delay, Vec2 pos) const {
    roundHintSprite->run(gesture(delay, pos, pulse(0.3f, 0.5f, 0.4f)));
}

void Hint::HideRoundHint() const { park(*roundHintSprite); }

void Hint::OneWayHint(float delay, Vec2 from, Vec2 to) const {
    // The hand jumps back at the end, so a round takes 2 seconds, against 4 in TwoWayHint.
    handHintSprite->run(gesture(delay, from, sequence(moveTo(2, to), place(from))));
}

void Hint::TwoWayHint(float delay, Vec2 from, Vec2 to) const {
    handHintSprite->run(gesture(delay, from, sequence(moveTo(2, to), moveTo(2, from))));
}

void Hint::pressHint(float delay, Vec2 pos) const { handHintSprite->run(gesture(delay, pos, pulse(0.5f, 0.9f, 1))); }

void Hint::HideHandHint() const { park(*handHintSprite); }

} // namespace pavilion

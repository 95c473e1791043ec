/*
 * Keeps three looping dots in step by giving their rounds equal length.
 */
#include "shell/widgets/LoadingDots.h"

namespace pavilion {

LoadingDots::LoadingDots(const Spots& spots) {
    float turn = 1;
    for (const Vec2 spot : spots) {
        Sprite* dot = dots.emplace_back(addSprite(std::string(picture), spot, {.scale = 0}));
        // The second dot waits 2 seconds, pops up in 0.1 and waits 2 more; each round lasts 4.1.
        dot->run(forever(sequence(delay(turn), scaleTo(0.1f, 1), delay(4 - turn), call([this] { dotAction(); }))));
        turn += 1;
    }
}

void LoadingDots::dotAction() {
    for (Sprite* dot : dots) {
        dot->run(scaleTo(0.1f, 0));
    }
}

} // namespace pavilion

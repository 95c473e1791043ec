/*
 * Bobs an arrow between two points as a hint. A slanted arrow waits off screen for `pointAt`,
 * while an upright one bobs from the start, though hidden.
 */
#include "levels/common/HintArrow.h"

#include "shell/Idioms.h"

namespace pavilion {

HintArrow* HintArrow::addSlanted(Node& scene) {
    return scene.add(std::make_unique<HintArrow>(), offScreenPos,
                     {.z = 5, .scale = 0.6f, .rotation = 30, .visible = false});
}

HintArrow* HintArrow::addUpright(Node& scene, Vec2 spot) {
    HintArrow* arrow = scene.add(std::make_unique<HintArrow>(), {}, {.z = 50, .scale = 0.8f, .visible = false});
    arrow->bobBetween(spot, spot - Vec2{0, 20});
    return arrow;
}

void HintArrow::pointAt(Vec2 target) {
    setPosition(target);
    setVisible(true);
    // For a target at (100, 100) the arrow swings between (130, 140) and (110, 120).
    bobBetween(target + Vec2{30, 40}, target + Vec2{10, 20});
}

void HintArrow::bobBetween(Vec2 first, Vec2 second) {
    // The old loop never ends by itself and would fight the new one over the position.
    stopActions();
    run(forever(sequence(moveTo(0.5f, first), moveTo(0.5f, second))));
}

void HintArrow::dismiss() {
    setVisible(false);
    stopActions();
}

} // namespace pavilion

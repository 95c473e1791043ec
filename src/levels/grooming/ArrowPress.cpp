/*
 * Adds a click and a bounce to a page arrow's tap.
 */
#include "levels/grooming/ArrowPress.h"

namespace pavilion {

int pressArrow(const PageArrows& arrows, Vec2 touch) {
    const int step = arrows.stepAt(touch);
    Sprite* arrow = step < 0 ? arrows.prevArrow : arrows.nextArrow;
    // A bounce lasts half a second, and a tap during it is dropped.
    if (step == 0 || arrow->isBusy()) {
        return 0;
    }
    playEffect("Button_Click.mp3");
    arrow->run(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.3f, 1)));
    return step;
}

} // namespace pavilion

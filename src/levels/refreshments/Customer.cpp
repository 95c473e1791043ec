/*
 * Draws a customer as a still picture with hidden eyelids over it that blink.
 */
#include "levels/refreshments/Customer.h"

#include "levels/common/LevelMotions.h"

namespace pavilion {

int randomCustomer() { return randomInt(1, customerCount); }

void addCustomer(Node& scene, int number) {
    // Checked before the file names are built, so number 0 never asks for `tea_char_0_1.png`.
    if (number < 1 || number > customerCount) {
        return;
    }
    scene.addSprite(fmt::format("tea_char_{}_1.png", number), {382, 597});
    Sprite* eyelids = scene.addSprite(fmt::format("tea_char_{}_2.png", number), {382, 599}, {.visible = false});
    eyelids->run(blinking(static_cast<float>(randomInt(1, 2)), 0.5f));
}

} // namespace pavilion

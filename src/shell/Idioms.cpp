/*
 * Builds lists of numbered picture names, and plays an effect with all others silenced.
 */
#include "shell/Idioms.h"

namespace pavilion {

// A `count` of 0 or less gives an empty list.
std::vector<std::string> numberedPictures(fmt::format_string<int&> pattern, int count) {
    std::vector<std::string> pictures;
    for (int number = 1; number <= count; ++number) {
        pictures.push_back(fmt::format(pattern, number));
    }
    return pictures;
}

void playAlone(const std::string& effect) {
    stopAllEffects();
    playEffect(effect);
}

} // namespace pavilion

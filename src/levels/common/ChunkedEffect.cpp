/*
 * Plays a sound in timed pieces: while `playing` is nonzero further requests are ignored, until
 * `resetSFX` clears it.
 */
#include "levels/common/ChunkedEffect.h"

#include <utility>

namespace pavilion {

void ChunkedEffect::play(const std::string& effect, float seconds) {
    if (playing == 0) {
        playing = playEffect(effect);
        scheduleOnce(&ChunkedEffect::resetSFX, seconds);
    }
}

void ChunkedEffect::resetSFX() { stopEffect(std::exchange(playing, 0)); }

} // namespace pavilion

/*
 * Fills a stretch of game time with random gestures, drawing every choice from the given
 * generator.
 */
#include "replay/Mash.h"

#include "shell/Idioms.h"

namespace replay {

void mash(Rig& rig, engine::Random& random, double seconds) {
    using pavilion::designSpace;
    const auto anywhere = [&] {
        return engine::Vec2{random.real(0, designSpace.width), random.real(0, designSpace.height)};
    };

    // Counted from the frames already played. The limit is checked only between gestures, so the
    // last one may run past it.
    const long lastFrame = rig.framesPlayed() + std::lround(seconds * Rig::framesPerSecond);
    while (rig.framesPlayed() < lastFrame) {
        const engine::Vec2 point = anywhere();
        switch (random.integer(0, 3)) {
        case 0: rig.tap(point); break;
        case 1:
            rig.tap(point);
            rig.wait(random.real(0, 0.15f));
            rig.tap(point);
            break;
        // Any draw but 0 and 1 scribbles: one press, several strokes, one release, so no finger
        // stays down afterwards.
        default:
            rig.down(point);
            for (int strokes = random.integer(1, 4); strokes > 0; --strokes) {
                const engine::Vec2 end = anywhere();
                rig.move(end, random.integer(2, 20));
            }
            rig.up();
            break;
        }
        rig.wait(random.real(0, 0.1f));
    }
}

} // namespace replay

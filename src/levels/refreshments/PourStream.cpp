/*
 * Adds the stream's picture to a scene and uncovers it tick by tick.
 */
#include "levels/refreshments/PourStream.h"

namespace pavilion {

PourStream::PourStream(Node& scene, const Design& design)
    : design(design), bar(scene.add(std::make_unique<ProgressTimer>(design.picture, ProgressTimer::Sweep::fromRight),
                                    design.top, {.z = 4, .anchor = {0.5f, 1}})) {}

void PourStream::start() const {
    const Action grow = call([bar = bar, step = static_cast<float>(design.percentPerTick)] {
        bar->setPercentage(bar->percentage() + step);
    });
    // At 10 percent a tick this makes ten ticks. The step should divide 100: 30 would give three
    // ticks and end at 90.
    bar->run(repeat(100 / design.percentPerTick, after(design.tickSeconds, grow)));
}

} // namespace pavilion

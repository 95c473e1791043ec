#include "support/GameTest.h"

namespace pavilion {
namespace {

using RadialSweep = GameTest;

// The renderer refuses a whole batch for one texel outside the picture, which made the sweep flicker.
TEST_F(RadialSweep, NeverReachesOutsideItsPicture) {
    play("start BatView2 2");
    for (const char* picture : {"BV2_Handle_2.png", "BallMaker_View5ShapeLine.png"}) {
        ProgressTimer timer(picture, ProgressTimer::Sweep::radial);
        for (int tenths = 1; tenths < 1000; ++tenths) {
            timer.setPercentage(static_cast<float>(tenths) / 10);
            DrawList list(designSpace);
            timer.draw(list, {});
            for (const Vertex& vertex : list.batches().at(0).triangles) {
                ASSERT_TRUE((Rect{0, 0, 1, 1}).contains(vertex.texel))
                    << picture << " at " << timer.percentage() << "%";
            }
        }
    }
}

} // namespace
} // namespace pavilion

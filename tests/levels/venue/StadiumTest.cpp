/*
 * Gives each of the seven stadium parts its first look, expects the level to complete once and
 * then checks that parts 2 to 7 show it.
 */
#include "support/GameTest.h"

namespace pavilion {
namespace {

using Stadium = GameTest;

TEST_F(Stadium, TheFirstLookCountsAsAChoice) {
    struct Icon {
        // Whether to turn the page before tapping, not which page the icon is on: the seventh is
        // false because the sixth has already turned it.
        bool onNextPage;
        float y;
    };
    play("start StadiumView 5");
    for (const auto [onNextPage, y] : {Icon{false, 675}, Icon{false, 568}, Icon{false, 462}, Icon{false, 356},
                                       Icon{false, 250}, Icon{true, 675}, Icon{false, 569}}) {
        if (onNextPage) {
            play("tap 72 146 \n wait 1.2");
        }
        play(fmt::format("tap 73 {} \n wait 0.8 \n tap 73 675 \n tap 75 63 \n wait 0.8", y));
    }
    EXPECT_EQ(countOf("sound GameComplete.mp3"), 1);
    // The sky's first look is the backdrop as well, so it proves nothing.
    for (int part = 2; part <= 7; ++part) {
        EXPECT_TRUE(isShown(fmt::format("Stadium_Obj{}_1.png", part)));
    }
}

} // namespace
} // namespace pavilion

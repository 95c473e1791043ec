/*
 * Scripted taps drive the dressing-up scene, and the tests then look at which pictures are on
 * show. One test swaps things the boy wears; the other cycles the backgrounds.
 */
#include "support/GameTest.h"

namespace pavilion {
namespace {

using DressUp = GameTest;

TEST_F(DressUp, HairHelmetAndCapReplaceEachOther) {
    playUntil("dress-up", "cap");
    EXPECT_TRUE(isShown("boy_obj7_8.png"));
    EXPECT_FALSE(isShown("boy_obj6_5.png"));

    play("tap 73 635 \n wait 0.8 \n tap 73 528 \n wait 0.6");
    EXPECT_TRUE(isShown("boy_obj6_2.png"));
    EXPECT_FALSE(isShown("boy_obj7_8.png"));
    EXPECT_TRUE(isShown("boy_obj1_3.png"));
}

TEST_F(DressUp, SevenBackgroundsComeRoundUnlessACategoryIsOpen) {
    const auto topmost = [] {
        int number = 8;
        // Searching downwards makes a result of 1 also prove that 2 to 8 are hidden; 0 means that
        // none shows.
        while (number > 0 && !isShown(fmt::format("BD_Back_{}.png", number))) {
            --number;
        }
        return number;
    };
    play("start Boy_DressUp 8");
    EXPECT_EQ(topmost(), 8);
    for (const int expected : {1, 2, 3, 4, 5, 6, 7, 1}) {
        play("tap 699 66 \n wait 0.3");
        EXPECT_EQ(topmost(), expected);
    }
    play("tap 73 635 \n wait 0.8 \n tap 699 66 \n wait 0.8");
    EXPECT_EQ(topmost(), 1);

    // Three taps without a wait lead from 1 to 4, and the backgrounds passed over must be removed,
    // not merely covered.
    play("tap 699 66 \n tap 699 66 \n tap 699 66 \n wait 0.3");
    EXPECT_EQ(sprite("BD_Back_4.png").opacity(), 255);
    for (const char* gone : {"BD_Back_1.png", "BD_Back_2.png", "BD_Back_3.png"}) {
        EXPECT_TRUE(sprites(gone).empty()) << gone;
    }
}

} // namespace
} // namespace pavilion

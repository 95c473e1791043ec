/*
 * Plays the two levels that share a panel of categories and items, tapping slots by their position
 * on the screen. One test goes through the whole panel, the other checks which taps it ignores.
 */
#include "support/GameTest.h"

namespace pavilion {
namespace {

using Panel = GameTest;

TEST_F(Panel, EveryItemOfBothLevelsCanBeChosen) {
    struct Level {
        const char* start;
        const char* pictures;
        int categories;
        int items;
        float top;
        Vec2 downArrow;
        Vec2 openSpot;
    };
    for (const Level& level : {Level{"start StadiumView 5", "Stadium_Obj{}_{}.png", 7, 9, 675, {72, 146}, {75, 63}},
                               Level{"start Boy_DressUp 8", "boy_obj{}_{}.png", 9, 10, 635, {72, 56}, {699, 66}}}) {
        const auto tapSlot = [&](int number) {
            // Five slots fit on the panel, 106 apart, and the arrow brings up the next five. Slot
            // 6 is therefore back at the top, and slot 9 of the first level is at 675 - 3 * 106 =
            // 357. Numbers must be tapped in rising order, since 7 and above rely on the arrow
            // tapped for 6.
            if (number == 6) {
                rig().tap(level.downArrow);
                rig().wait(1.2);
            }
            rig().tap({73, level.top - static_cast<float>((number - 1) % 5) * 106});
            rig().wait(0.8);
        };
        quit();
        play(level.start);
        for (int category = 1; category <= level.categories; ++category) {
            tapSlot(category);
            for (int item = 1; item <= level.items; ++item) {
                tapSlot(item);
                const std::string picture = fmt::format(fmt::runtime(level.pictures), category, item);
                EXPECT_TRUE(isShown(picture)) << picture;
            }
            // Leads back from the items to the categories.
            rig().tap(level.openSpot);
            rig().wait(0.8);
        }
        play("refuse missing");
        EXPECT_EQ(countOf("sound GameComplete.mp3"), 1);
    }
}

TEST_F(Panel, TakesNoTapWhileItMovesNorOnADimmedArrow) {
    play("start StadiumView 5 \n tap 73 767 \n refuse sound");
    // One second after the arrow the panel is still moving, so neither the slot nor the back key
    // is taken.
    play("tap 72 146 \n expect sound \n wait 1 \n tap 73 675 \n back \n refuse sound");
    EXPECT_FALSE(game.isExitShow);
    play("wait 0.1 \n tap 72 146 \n tap 73 250 \n refuse sound");
    play("tap 73 675 \n expect sound \n wait 0.6 \n tap 73 675 \n refuse sound");
}

} // namespace
} // namespace pavilion

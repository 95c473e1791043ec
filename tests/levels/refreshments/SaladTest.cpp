/*
 * Plays the salad scene, in which a plate, a spoon, the helpings and two shakers follow one
 * another. Thumbnails are found by name: the fixture turns pages until the wanted one shows, then
 * taps it where it stands. The tests check that each thumbnail brings its own picture, that moving
 * panels ignore taps, and that helpings and shakers keep to their limits.
 */
#include "support/GameTest.h"

namespace pavilion {
namespace {

class Salad : public GameTest {
protected:
    /// Pages forward to a thumbnail, and taps it.
    void pick(const std::string& thumb) {
        // Two turns reach the third and last page. Paging goes forward only, so a thumbnail on an
        // earlier page would not be found.
        for (int turns = 0; turns < 2 && !isShown(thumb); ++turns) {
            play("tap 71 197 \n wait 0.6");
        }
        const auto [x, y] = sprite(thumb).position();
        play(fmt::format("tap {} {} \n wait 0.6", x, y));
    }
};

TEST_F(Salad, EveryThumbnailPutsItsOwnThingOnTheTable) {
    struct Case {
        const char* script;
        const char* step;
        const char* thumb;
        const char* used;
        int count;
    };
    for (const auto& [script, step, thumb, used, count] : {
             Case{"salad", "plate", "PlateThumb", "PlateUse", 8},
             Case{"salad", "spoon", "SpoonThumb", "SpoonUse", 15},
             Case{"salad", "helpings", "FruitThumb", "UseFruit", 11},
             Case{"salad-vegetables", "helpings", "VegThumb", "UseVeg", 10},
         }) {
        for (int number = 1; number <= count; ++number) {
            // Numbers 1, 6 and 11 begin the step afresh. That also brings back the first page,
            // which the forward paging of pick() relies on.
            if (number % 5 == 1) { // a plate holds five helpings
                playUntil(script, step);
            }
            pick(fmt::format("SaladView_{}{}.png", thumb, number));
            EXPECT_TRUE(isShown(fmt::format("SaladView_{}{}.png", used, number))) << used << number;
        }
    }
}

TEST_F(Salad, PanelsAndArrowsTakeNoTapsWhileTheyMoveOrLeadNowhere) {
    play("start SaladView 6 \n wait 1.3 \n tap 69 613 \n wait 0.3 \n tap 71 802 \n refuse sound");
    // Done is tapped twice in a row, yet the whole sequence may log a single sound.
    play("tap 130 774 \n tap 130 774 \n wait 2.1");
    EXPECT_EQ(countOf("sound"), 1);
    EXPECT_TRUE(isShown("SaladView_PlateUse1.png"));

    // The second tap comes 0.3 s into the turn and is ignored, so spoon 7 on the second page shows
    // and not one from the third.
    play("tap 71 197 \n wait 0.3 \n tap 71 197 \n wait 0.6");
    EXPECT_TRUE(isShown("SaladView_SpoonThumb7.png"));
    play("tap 71 197 \n wait 0.6 \n tap 71 197 \n wait 0.6");
    EXPECT_TRUE(isShown("SaladView_SpoonThumb15.png"));
    // One sound came before the paging and two from the page turns; the hasty tap and the one on
    // the last page added none.
    EXPECT_EQ(countOf("sound"), 3);
}

TEST_F(Salad, PagingStraightBackShowsOnlyOnePage) {
    playUntil("salad", "plate");
    play("tap 71 197 \n wait 0.1 \n tap 71 802 \n wait 1");
    EXPECT_TRUE(isShown("SaladView_PlateThumb1.png"));
    EXPECT_FALSE(isShown("SaladView_PlateThumb7.png"));
}

TEST_F(Salad, ItTakesOneHelpingAtLeastAndFiveAtMost) {
    playUntil("salad-vegetables", "helpings");
    // Done is refused while the plate is empty.
    play("tap 130 774 \n wait 2 \n refuse sound");
    // Seven taps are made but five helpings land. The panel then leaves without a tap on Done, and
    // the first shaker takes its place.
    for (int taps = 0; taps < 7; ++taps) {
        play("tap 74 677");
    }
    play("wait 1.7 \n refuse sound");
    EXPECT_EQ(sprites("SaladView_UseVeg1.png").size(), 5);
    EXPECT_FALSE(isShown("SaladView_Panel.png"));
    EXPECT_EQ(sprite("SaladView_Tool1.png").position(), (Vec2{704, 327}));
}

TEST_F(Salad, ANewPickEndsTheFlightBeforeIt) {
    playUntil("salad-vegetables", "helpings");
    play("tap 74 677 \n wait 0.3 \n tap 70 587");
    // The thumbnail and its flying copy share one picture, and the copy is the newest sprite of
    // that name.
    const Sprite& flying = *sprites("SaladView_VegThumb2.png").back();
    for (int frame = 0; frame < 25; ++frame) {
        const float before = flying.position().x;
        play("wait 0.017");
        // The flight covers 320 - 70 = 250 in 30 frames, about 8.3 a frame. Watching 25 frames
        // stays within it, and any pull from the earlier flight would show as an uneven step.
        EXPECT_NEAR(flying.position().x - before, (320 - 70) / 30.0, 0.1);
    }
}

TEST_F(Salad, EachShakerPoursOnceAndOnlyThePepperCompletes) {
    playUntil("salad", "salt");
    // The second tap on the shaker and the one in mid-pour must not start another pouring.
    play("tap 704 327 \n expect sound tool_pick_up \n tap 704 327 \n wait 1.2 \n tap 427 398 \n wait 3.2");
    play("tap 750 327 \n wait 0.3 \n refuse sound");
    EXPECT_FALSE(sprite("SettingBack.png").isBusy());

    // The pepper is taken from the spot where the salt stood before, and its pouring ends the
    // level.
    play("tap 704 327 \n expect sound tool_pick_up \n tap 704 327 \n wait 4.4 \n refuse sound");
    EXPECT_TRUE(sprite("SettingBack.png").isBusy());
    play("wait 0.3 \n expect sound GameComplete \n tap 767 327 \n wait 5 \n refuse sound");
}

} // namespace
} // namespace pavilion

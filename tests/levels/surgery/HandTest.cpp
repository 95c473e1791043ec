/*
 * Takes the hand through its treatment, tool by tool, from the injection to the last step. Each
 * test starts the scene or runs the hand script up to a named step, then drags, rubs or taps and
 * checks sounds, hints and sprites. A tool counts when it belongs to the current step, its page is
 * at rest and it is used on the right spot.
 */
#include "support/GameTest.h"

namespace pavilion {
namespace {

using Hand = GameTest;

TEST_F(Hand, OnlyTheToolOfTheStepCanBePickedAndOnlyAtRestOnItsPage) {
    play("start HandSurgry 7 \n tap 300 127 \n tap 500 127 \n tap 688 127 \n tap 56 247 \n refuse sound");
    // The second arrow tap falls into the page turn. Afterwards the first tool's place is silent
    // because another page shows.
    play("tap 709 247 \n expect sound Button_Click \n tap 709 247 \n wait 0.6 \n tap 98 127 \n refuse sound");
    EXPECT_EQ(sprite("LS_Next.png").opacity(), 100);
    // At 0.4 s the page is still settling and the tool cannot be taken; 0.1 s later, below, it
    // can.
    play("tap 56 247 \n expect sound Button_Click \n wait 0.4 \n tap 98 127 \n refuse sound");

    play("wait 0.1 \n drag 98 127 600 440 1 \n wait 4.3 \n expect sound injection");
    play("tap 300 127 \n wait 0.2 \n tap 98 127 \n refuse sound \n tap 300 127 \n expect sound tool_pick_up");
}

TEST_F(Hand, AToolLetGoHalfWayGoesHomeAndItsStepResumes) {
    playUntil("hand", "ice bag");
    play("down 300 127 \n rub 552 772 100 \n up \n wait 0.3 \n tap 400 390 \n wait 0.2");
    // A third pick-up sound would mean that the tap at 400 390 had caught the returning ice bag.
    EXPECT_EQ(countOf("sound tool_pick_up"), 2) << "it cannot be caught on its way";
    EXPECT_EQ(sprite("HS_panel_obj_2.png").position(), (Vec2{300, 127}));
    EXPECT_TRUE(isShown("HS_Hint_2.png"));

    // The 100 rubs made before the release still count. Each takes 2 off the opacity, so 127 rubs
    // leave 255 - 254 = 1, and the next one finishes the step.
    play("down 300 127 \n rub 552 772 27");
    EXPECT_EQ(sprite("HD_ing1_1.png").opacity(), 1);
    play("rub 552 772 1 \n up \n wait 0.8");
    EXPECT_FALSE(isShown("HS_Hint_2.png"));
    EXPECT_TRUE(isReady(sprite("HS_panel_obj_3.png")));
}

TEST_F(Hand, AGermCountsOnceAndTheLowerNumberGoesFirst) {
    playUntil("hand", "dropper");
    play("drag 500 127 390 760 1 \n wait 3.6");
    EXPECT_FALSE(isShown("HD_ing2_1.png"));
    EXPECT_TRUE(isShown("HD_ing2_2.png"));

    // Three drops have now fallen, two of them on the same spot. The next tool must stay locked,
    // since a germ already gone adds nothing.
    play("drag 500 127 500 850 1 \n wait 3.6 \n drag 500 127 390 760 1 \n wait 3.6");
    EXPECT_FALSE(isShown("HD_ing2_2.png"));
    EXPECT_FALSE(isReady(sprite("HS_panel_obj_4.png")));
}

TEST_F(Hand, TweezersPluckWithTheirJawsAndTheDishWaitsForThem) {
    playUntil("hand", "tweezers");
    play("tap 709 247 \n wait 0.6 \n drag 118 127 500 557 1 \n wait 2 \n refuse sound plucker");
    EXPECT_EQ(sprite("HS_Plate.png").position(), (Vec2{103, 344}));

    // After the pluck the catch still lies in the dish at 0.9 s; both have gone 0.4 s later.
    play("drag 118 127 660 547 1 \n expect sound plucker \n wait 0.9");
    EXPECT_TRUE(isShown("HD_ing4_2.png")) << "in the dish";
    play("wait 0.4");
    EXPECT_FALSE(isShown("HD_ing4_2.png") || isShown("HS_Plate.png"));
}

TEST_F(Hand, AToolLetGoUnderTheExitPopupCarriesOnWithTheNextTouch) {
    play("start HandSurgry 7 \n down 98 127 \n move 200 500 \n back \n move 600 440 \n up \n wait 1");
    play("tap 564 108 \n wait 1 \n refuse sound injection");
    // The move made under the popup did not reach the syringe, which waits where it was before.
    EXPECT_EQ(sprite("HS_Use1_1.png").position(), (Vec2{200, 500}));
    play("drag 400 600 600 440 \n wait 0.3 \n expect sound injection");
}

TEST_F(Hand, TheEndComesOnceWithEveryToolSpentAndAtHome) {
    playUntil("hand", "complete");
    // Both tools are dragged again after the end, and neither may answer.
    play("wait 2.1 \n drag 695 127 540 340 \n drag 533 127 512 313 \n refuse sound");
    EXPECT_EQ(countOf("sound needle.mp3"), 4);
    EXPECT_TRUE(isShown("HD_ing6_5.png") && isShown("HS_tap_1.png") && isShown("HS_Use8_1.png"));
    EXPECT_EQ(sprite("HS_Use7_1.png").position(), (Vec2{533, 127}));
    EXPECT_EQ(sprite("HS_panel_obj_8.png").position(), (Vec2{695, 127}));
    EXPECT_TRUE(sprite("SettingBack.png").isBusy());
}

} // namespace
} // namespace pavilion

/*
 * Follows the leg treatment from the ice bag to the scanner, which opens the knee scene where
 * germs are netted and bone plates fitted. The leg script runs through both scenes, so knee tests
 * can also start from one of its steps. Many tests let a tool go early, touch it too soon or
 * repeat a finished action, then check that the step neither skips ahead nor runs twice.
 */
#include "support/GameTest.h"

namespace pavilion {
namespace {

using Leg = GameTest;

TEST_F(Leg, AToolLetGoHalfWayGoesHomeAndItsStepIsResumed) {
    play("start LegSurgery 6 \n tap 386 107 \n refuse sound \n down 148 98 \n rub 560 560 100 \n up \n wait 0.4");
    EXPECT_EQ(sprite("LS_Tool1.png").position(), (Vec2{148, 98}));
    EXPECT_FALSE(isShown("LS_Hint1.png"));

    // Progress survives the release: 100 + 27 rubs at 2 each bring the opacity from 255 down to 1.
    // One more rub ends the step and lights up the second tool.
    play("down 148 98 \n rub 560 560 27 \n wait 1");
    EXPECT_EQ(sprite("LS_IceInjury.png").opacity(), 1);
    play("rub 560 560 1 \n wait 0.4");
    EXPECT_FALSE(isShown("LS_IceInjury.png"));
    EXPECT_EQ(sprite("LS_Tool1.png").opacity(), 150);
    EXPECT_EQ(sprite("LS_Tool2.png").opacity(), 255);
}

TEST_F(Leg, ATappedToolLeavesNoHintBehind) {
    play("start LegSurgery 6 \n tap 148 98 \n expect sound tool_pick_up \n wait 1");
    EXPECT_FALSE(isShown("LS_Hint1.png"));
}

TEST_F(Leg, ArrowsStopAtTheEndsAndWhileTheyBounce) {
    play("start LegSurgery 6 \n tap 56 250 \n refuse sound");
    // Of these four taps, the second falls into a turn and the fourth comes on the last page,
    // which leaves two clicks.
    play("tap 714 250 \n tap 714 250 \n wait 0.6 \n tap 714 250 \n wait 0.6 \n tap 714 250");
    EXPECT_EQ(countOf("sound Button_Click"), 2);
    EXPECT_TRUE(isShown("LS_Tool8.png"));
}

TEST_F(Leg, AQuickTurnBackShowsOnePageOnly) {
    // Unlike a repeated tap on the same arrow, the opposite arrow is obeyed in mid-turn. The first
    // page must return at full scale with nothing left of the second.
    play("start LegSurgery 6 \n tap 714 250 \n tap 56 250 \n wait 1");
    EXPECT_EQ(sprite("LS_Tool1.png").scale(), 1);
    EXPECT_FALSE(isShown("LS_Tool4.png"));
}

TEST_F(Leg, AToolLetGoUnderTheExitPopupFollowsTheNextTouch) {
    play("start LegSurgery 6 \n down 148 98 \n move 300 300 \n back \n wait 0.5 \n up \n tap 564 108 \n wait 0.5");
    // The held tool jumps to the new touch rather than keeping its distance: it ends exactly at
    // 410 710.
    play("down 400 700 \n move 410 710");
    EXPECT_EQ(sprite("LS_UseTool1.png").position(), (Vec2{410, 710}));
    play("up \n wait 0.4");
    EXPECT_EQ(sprite("LS_Tool1.png").position(), (Vec2{148, 98}));
}

TEST_F(Leg, TwoThornsBetweenTheJawsArePluckedTogether) {
    playUntil("leg", "thorns");
    // The point 562 428.5 lies between two thorns, so one closing of the jaws has to pluck both.
    play("down 626 104 \n wait 0.3 \n move 562 428.5 \n up \n wait 1.3 \n down 626 104 \n wait 0.3");
    EXPECT_EQ(countOf("sound plucker pick"), 2);
    EXPECT_TRUE(sprites("LS_Thorns3.png").back()->isVisible()) << "it lies on the plate";
    // The remaining thorn needs a second trip with the tweezers.
    play("move 260 595 \n up \n wait 1.3");
    EXPECT_EQ(sprite("LS_Tool4.png").opacity(), 255);
}

TEST_F(Leg, TheBottlePoursOnceAndTheCottonWaitsForTheNextTouch) {
    playUntil("leg", "antiseptic");
    // After the pouring, a touch at 700 700, well away from the bottle, moves the cotton. Ten rubs
    // at 2 each lower the opacity from 255 to 235.
    play("tap 180 137 \n wait 2.5 \n down 700 700 \n rub 259 677 10 \n up \n wait 0.4");
    EXPECT_EQ(sprite("LS_SavlonInjury1.png").opacity(), 235);

    // Touching the bottle's place again continues with the cotton, down to 215, instead of pouring
    // anew.
    play("down 180 137 \n rub 259 677 10");
    EXPECT_EQ(sprite("LS_SavlonInjury1.png").opacity(), 215);
    EXPECT_FALSE(isShown("LS_UseToolBottle.png"));
}

TEST_F(Leg, AWoundIsAnointedOnlyOnce) {
    playUntil("leg", "ointment");
    play("drag 403 106 304 383 \n wait 2.5 \n drag 403 106 304 383 \n wait 2.5");
    EXPECT_EQ(countOf("sound tubepaste"), 1);
    EXPECT_EQ(sprite("LS_Tool6.png").opacity(), 100);
}

TEST_F(Leg, TheSyringeWantsItsSpotAndNotJustTheLeg) {
    playUntil("leg", "injection");
    // The syringe crosses the leg in small moves and is let go there, but no injection may follow;
    // the drag to 620 400 below does set it off.
    play("down 386 107 \n move 250 700 10 \n move 560 760 10 \n up \n wait 1.5 \n refuse sound inj");
    EXPECT_EQ(sprite("LS_Tool3.png").opacity(), 100);
    play("drag 386 107 620 400 \n wait 0.3 \n expect sound injection");
}

TEST_F(Leg, TheScannerLeadsOnWithNothingTakenOnTheWay) {
    playUntil("leg", "scanner");
    // Once the scanner has done its work, the back key and the arrow are ignored until the knee
    // scene opens.
    play("down 579 113 \n expect sound \n move 600 590 10 \n up \n back \n tap 714 250 \n wait 1 \n refuse sound \n "
         "refuse scene");
    EXPECT_FALSE(game.isExitShow);
    play("wait 0.9 \n expect scene KneePopup \n tap 150 101 \n expect sound tool_pick_up");
}

TEST_F(Leg, TheScannerCanBePickedBeforeThePenIsHome) {
    playUntil("leg", "cut");
    // The wait ends while the pen is still flying home, so pen and scanner are on show together.
    play("down 265 102 \n move 620 520 \n up \n wait 1.32 \n down 579 113 \n wait 0.3");
    EXPECT_TRUE(isShown("LS_Tool7.png"));
    EXPECT_TRUE(isShown("LS_UseTool8.png"));
}

using Knee = GameTest;

TEST_F(Knee, TheNetTakesOneGermAMove) {
    play("start KneePopup 6 \n down 150 101 \n move 371 169 \n up \n wait 0.5");
    // A taken germ shrinks to scale 0. The move ends near two germs but takes one; the same move
    // has to be made again for the other.
    EXPECT_EQ(sprites("Knee_Germs3.png").at(2)->scale(), 0);
    EXPECT_EQ(sprites("Knee_Germs2.png").at(0)->scale(), 1);
    play("down 150 101 \n move 371 169 \n up \n wait 0.5");
    EXPECT_EQ(sprites("Knee_Germs2.png").at(0)->scale(), 0);
}

TEST_F(Knee, ThePlatesWaitTheirTurn) {
    play("start KneePopup 6 \n tap 714 250 \n expect sound \n wait 0.6 \n drag 310 112 392 577 \n refuse sound");
    EXPECT_EQ(sprite("Knee_PlateBone1.png").position(), (Vec2{310, 112}));
}

TEST_F(Knee, APlateFitsOnlyItsOwnSlotAndSettlesThereWhenLetGo) {
    playUntil("leg", "bone plates");
    // This is the slot of another plate, so the plate returns to its place on the panel.
    play("down 310 112 \n move 530 500 \n up \n wait 0.5 \n refuse particles");
    EXPECT_EQ(sprite("Knee_PlateBone1.png").position(), (Vec2{310, 112}));

    play("down 310 112 \n move 392 520 \n up \n wait 0.25");
    // Let go at y 520, short of its slot, the plate is seen gliding the rest of the way.
    EXPECT_GT(sprite("Knee_PlateBone1.png").position().y, 520);
    // Turning the page away and back must not bring the used plate onto the panel again.
    play("wait 0.3 \n tap 56 250 \n wait 0.6 \n tap 714 250 \n wait 0.6");
    EXPECT_FALSE(isShown("Knee_PlateBone1.png"));
    EXPECT_FALSE(isShown("Knee_BonePlates1.png"));
    EXPECT_EQ(sprite("Knee_Tool5.png").opacity(), 100);
}

TEST_F(Knee, TheLevelIsCompletedOnce) {
    playUntil("leg", "complete");
    play("drag 550 101 441 902 \n wait 3 \n refuse sound");
    EXPECT_EQ(countOf("sound GameComplete.mp3"), 1);
    EXPECT_TRUE(sprite("SettingBack.png").isBusy());
}

} // namespace
} // namespace pavilion

/*
 * Plays the seat cleaning: mop and broom wipe stains away rub by rub, then litter is dragged piece
 * by piece into a bin. The tests move to a step, script the touches and check opacity, position,
 * arrows and sounds. Litter is in the hand, on its way home, at home or binned, and the later
 * cases go through the changes between these.
 */
#include "support/GameTest.h"

#include <algorithm>

namespace pavilion {
namespace {

using Seats = GameTest;

TEST_F(Seats, TheMopsHeadWipesItsOwnStainInItsCountOfRubs) {
    playUntil("seats", "mop");
    play("down 670 760 \n rub 333 283 10 \n rub 473 609 10 \n refuse sound mop");
    // Each rub takes 2 off the opacity: 255 - 127 * 2 = 1, so the stain is one rub short of gone.
    play("rub 353 393 127");
    EXPECT_EQ(sprite("ChairCleaning_Tool2Dirt1.png").opacity(), 1);
    EXPECT_EQ(sprite("ChairCleaning_Tool3Dirt2.png").opacity(), 255);
    play("rub 353 393 100 \n up \n wait 0.4");
    EXPECT_FALSE(isShown("ChairCleaning_Tool2Dirt1.png"));
    EXPECT_EQ(countOf("sound mop.mp3"), 3) << "one piece a second, and none once the stain has gone";
    EXPECT_EQ(sprite("ChairCleaning_Tool2.png").position(), (Vec2{693, 852}));
    EXPECT_FALSE(isShown("commonHint_arrow.png"));
}

TEST_F(Seats, AFinishedBroomCannotBeTakenAgainWhileItFades) {
    playUntil("seats", "last stain");
    play("rub 473 609 90 \n up");
    // The tap below proves something only while the broom is still in view.
    ASSERT_TRUE(isShown("ChairCleaning_Tool3.png"));
    play("tap 473 700 \n refuse sound tool_pick_up \n wait 0.6");
    play("drag 545 341 613 200 \n expect sound throw_in_trash_can");
}

TEST_F(Seats, LitterStaysPutUntilTheBinComesAndTheWaitingBroomIsOutOfSight) {
    // At 545 341 lies the piece that the test above drops in the bin; before the bin is there, the
    // same drag makes no sound.
    play("start ChairCleaning 4 \n wait 1 \n drag 545 341 613 200 \n tap 0 740 \n refuse sound");
    EXPECT_FALSE(isShown("ChairCleaning_Tool3.png"));
}

TEST_F(Seats, DroppedLitterGoesHomeAndItsArrowPointsThere) {
    playUntil("seats", "last piece");
    play("drag 348 159 384 700 \n wait 0.5");
    const Vec2 home{348, 159};
    EXPECT_EQ(sprite("ChairCleaning_Tool4Dust16.png").position(), home);
    const auto arrows = sprites("commonHint_arrow.png");
    // Has to stop the test on failure, since the search below would otherwise dereference the end.
    ASSERT_EQ(std::ranges::count_if(arrows, &Node::isVisible), 1);
    EXPECT_TRUE((*std::ranges::find_if(arrows, &Node::isVisible))->contains(home + Vec2{20, 30}));
}

TEST_F(Seats, LitterCaughtOnItsWayHomeStaysInTheHand) {
    playUntil("seats", "last piece");
    play("drag 348 159 384 500 \n wait 0.1");
    Sprite& ticket = sprite("ChairCleaning_Tool4Dust16.png");
    // A copy, because the piece goes on moving and the finger must land where it is now.
    const Vec2 caught = ticket.position();
    play(fmt::format("down {} {} \n move 384 400 3", caught.x, caught.y));
    EXPECT_EQ(ticket.position(), (Vec2{384, 400}));
    // Long enough for a flight home that was not stopped to pull the piece off the finger.
    play("wait 0.3");
    EXPECT_EQ(ticket.position(), (Vec2{384, 400}));
    play("move 613 150 10 \n up \n expect sound throw_in_trash_can \n wait 1 \n expect sound GameComplete");
}

TEST_F(Seats, LitterLeftHeldUnderTheExitPopupGoesHomeWhenAnotherIsTaken) {
    playUntil("seats", "litter");
    play("down 545 341 \n move 384 700 \n back \n up \n wait 0.5 \n tap 564 108 \n wait 0.5");
    play("drag 600 747 384 600 \n wait 0.4");
    const Vec2 home{545, 341};
    EXPECT_EQ(sprite("ChairCleaning_Tool4Dust1.png").position(), home);
    const auto arrows = sprites("commonHint_arrow.png");
    EXPECT_TRUE(std::ranges::any_of(arrows, [home](const Sprite* a) {
        return a->isVisible() && a->contains(home + Vec2{20, 30});
    }));
}

TEST_F(Seats, TheLastPieceCompletesTheLevelOnceEvenAfterTheExitPopup) {
    playUntil("seats", "last piece");
    play("down 348 159 \n move 384 700 \n back \n up \n wait 0.5 \n tap 564 108 \n wait 0.5");
    // The second drag comes after the last piece is in, and may add neither a throw nor a second
    // completion.
    play("drag 384 700 613 150 \n drag 604 259 613 150 \n wait 2");
    EXPECT_EQ(countOf("sound throw_in_trash_can.mp3"), 15);
    EXPECT_EQ(countOf("sound GameComplete.mp3"), 1);
    EXPECT_TRUE(sprite("SettingBack.png").isBusy());
    EXPECT_FALSE(isShown("ChairCleaning_Tool4_1.png"));
}

} // namespace
} // namespace pavilion

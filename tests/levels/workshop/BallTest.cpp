/*
 * Plays the ball level through its scenes, from the stove to the sewing, and checks that impatient
 * hands cannot break it. Touches go in through play, or through queue when several have to share a
 * frame, and the logged sounds, loops and scenes are counted afterwards. Pieces have exact resting
 * places, so a test finds one by counting the sprites of a picture at a point. The last case plays
 * the whole level with random grabs.
 */
#include "support/GameTest.h"

#include "engine/Director.h"

#include <algorithm>
#include <random>
#include <tuple>

namespace pavilion {
namespace {

class BallMaking : public GameTest {
protected:
    static std::ptrdiff_t countAt(std::string_view picture, Vec2 position) {
        // Compares coordinates exactly, so a piece still moving towards the place does not count.
        return std::ranges::count(sprites(picture), position, &Sprite::position);
    }

    /// Both taps arrive in one frame, before anything has had time to move.
    void doubleTap(Vec2 point) {
        for (const auto phase : {Touch::Phase::began, Touch::Phase::ended, Touch::Phase::began, Touch::Phase::ended}) {
            queue(phase, point);
        }
        // Time runs only after all four touches are queued; a wait between them would spread them
        // over several frames.
        play("wait 0.03");
    }

    // Waits for the popup to come before tapping the answer that stays in the level, and for it to
    // go before the next touch.
    void answerNo() { play("wait 0.5 \n tap 564 108 \n wait 0.5"); }
};

struct DragCase {
    const char* step;
    const char* picture;
    Vec2 home;
    Vec2 target;
};

constexpr std::array<DragCase, 6> drags{{
    {"carbon", "BallMaker_View1Carbon.png", {72, 328}, {380, 540}},
    {"tray", "BMView2_TrayBall.png", {99, 340}, {480, 330}},
    {"into the tank", "BMView3_PlateBall.png", {675, 369}, {220, 440}},
    {"out of the tank", "BMView3_PlateBall.png", {199, 441}, {470, 360}},
    {"stack", "BallMaker_View5ShapeCut.png", {619, 324}, {100, 365}},
    {"sew", "BallMaker_View6CutPiece.png", {183, 736}, {180, 480}},
}};

TEST_F(BallMaking, AMissedDropGoesBackAndWhatIsPutAwayCannotBeCaughtOnItsWayIn) {
    for (const auto& [step, picture, home, target] : drags) {
        SCOPED_TRACE(step);
        playUntil("ball", step);
        play(fmt::format("drag {} {} 500 800 1", home.x, home.y));
        // Proves that the piece has left, so the count of 1 after the wait is a return.
        EXPECT_EQ(countAt(picture, home), 0);
        play("wait 0.3 \n expect sound");
        EXPECT_EQ(countAt(picture, home), 1);

        play(fmt::format("drag {} {} {} {} 1", home.x, home.y, target.x, target.y));
        // Counted after the drop, so a rise would mean that the tap took the piece again.
        const int sounds = countOf("sound");
        play(fmt::format("tap {} {} \n wait 0.3", target.x, target.y));
        EXPECT_EQ(countOf("sound"), sounds);
        EXPECT_EQ(countAt(picture, home), 0);
    }
}

TEST_F(BallMaking, CarbonWaitsForBothKnobsAndAKnobTurnsOnce) {
    // The second tap on the same knob makes no sound, and with one knob lit the carbon cannot be
    // picked up.
    play("start BallMaker 1 \n tap 270 270 \n expect sound stove_on_off \n tap 270 270 \n drag 72 328 380 540");
    play("refuse sound \n refuse loop");
}

TEST_F(BallMaking, LeavingWhileAStoveBurnsLeavesNoSoundPlaying) {
    for (const auto& [note, light, loop] :
         {std::tuple{"carbon", "wait 0.1", "stove_burning.mp3"},
          std::tuple{"boil", "tap 148 261 \n tap 349 261 \n wait 2", "boiling.mp3"}}) {
        SCOPED_TRACE(loop);
        playUntil("ball", note);
        play(light);
        // Earlier steps may have started other loops; as many stops as this count mean that none
        // is left playing.
        const int loops = countOf("loop");
        play(fmt::format("back \n wait 0.5 \n refuse stop {} \n tap 204 108 \n wait 1.5", loop));
        play("expect scene LevelScreen");
        EXPECT_EQ(countOf(fmt::format("loop {}", loop)), 1);
        EXPECT_EQ(countOf(fmt::format("stop {}", loop)), 1);
        EXPECT_EQ(countOf("loop"), loops);
        EXPECT_EQ(countOf("stop"), loops);
    }
}

TEST_F(BallMaking, APieceStaysHeldThroughTheExitPopupUntilAnotherIsTaken) {
    playUntil("ball", "carbon");
    play("down 72 328 \n move 100 700 \n back \n up");
    answerNo();
    EXPECT_EQ(countAt("BallMaker_View1Carbon.png", {100, 700}), 1);
    // Begins well away from the piece, yet moves it: until another is taken, a new touch carries
    // the held one.
    play("down 600 700 \n move 600 720 \n back \n up");
    answerNo();
    EXPECT_EQ(countAt("BallMaker_View1Carbon.png", {600, 720}), 1);

    play("down 688 333 \n wait 0.4");
    EXPECT_EQ(countAt("BallMaker_View1Carbon.png", {72, 328}), 1);
}

TEST_F(BallMaking, APieceCaughtOnItsWayBackStaysUnderTheFinger) {
    playUntil("ball", "carbon");
    play("drag 72 328 100 700 \n down 100 690 \n move 110 720 \n wait 0.4");
    EXPECT_EQ(countAt("BallMaker_View1Carbon.png", {110, 720}), 1);
}

TEST_F(BallMaking, ThePressWorksTwiceHoweverItIsHammeredAndOnlyThenGivesUpItsBalls) {
    playUntil("ball", "pour");
    play("tap 244 582 \n refuse sound \n tap 274 459");
    // The hammering has to outlast both presses, the second of which comes 8.4 + 4 = 12.4 seconds
    // after the pouring starts.
    for (int tap = 0; tap < 400; ++tap) {
        doubleTap({244, 582});
    }
    const std::vector<double> presses = timesOf("sound machine.mp3");
    ASSERT_EQ(presses.size(), 2);
    EXPECT_NEAR(presses.at(0) - timesOf("loop pour_liquid.mp3").at(0), 8.4, 0.06);
    EXPECT_NEAR(presses.at(1) - presses.at(0), 4, 0.06);

    play("expect sound machine \n expect sound machine \n wait 2.6 \n tap 99 340 \n wait 0.6 \n tap 244 582");
    play("refuse sound \n tap 99 340 \n expect sound tool_pick_up");
}

TEST_F(BallMaking, ABallLeavesTheTankOnlyOnceItHasBegunToRise) {
    playUntil("ball", "last into the tank");
    play("drag 595 312 220 440 1 \n expect sound ball_drop_inside");
    for (int i = 0; i < 9; ++i) {
        // Read afresh each round, since the ball moves; nine rounds of 0.06 cover about 0.54
        // seconds.
        const Vec2 ball = sprites("BMView3_PlateBall.png").back()->position();
        play(fmt::format("tap {} {} \n wait 0.06 \n refuse sound", ball.x, ball.y));
    }
    play("wait 0.1 \n tap 203 340 \n expect sound ball_take_out");
}

TEST_F(BallMaking, AToolTakesNoTapWhileItTraces) {
    playUntil("ball", "pencil");
    doubleTap({692, 416});
    play("wait 1.5 \n tap 600 416 \n wait 0.3");
    EXPECT_EQ(countOf("loop pencil.mp3"), 1);
    EXPECT_EQ(sprite("BallMaker_View5Pencil.png").position(), (Vec2{537, 416}));
}

TEST_F(BallMaking, PanelsComeLooseAtTheLastCutWhichFinishesEvenInTheHand) {
    playUntil("ball", "last cut");
    // The panel is picked up 0.3 seconds into its cut, and the cut goes on to 100 percent while it
    // is held.
    play("tap 309 319 \n refuse sound \n tap 565 354 \n wait 0.3 \n down 565 274 \n move 500 600 \n wait 1.1");
    const auto& last = dynamic_cast<ProgressTimer&>(*sprites("BallMaker_View5ShapeCut.png").back());
    EXPECT_EQ(last.position(), (Vec2{500, 600}));
    EXPECT_EQ(last.percentage(), 100);
}

TEST_F(BallMaking, TheHandOverUnderTheExitPopupLeavesTheNextScenePlayable) {
    playUntil("ball", "last out of the tank");
    play("drag 199 441 600 360 1 \n back \n wait 0.5");
    // Without the popup open, the change of scene below would be an ordinary one and prove
    // nothing.
    ASSERT_TRUE(game.isExitShow);
    play("wait 1 \n expect scene BallMaker2 \n tap 148 261 \n expect sound stove_on_off");
}

TEST_F(BallMaking, RandomGrabsAndPopupsOnUnevenFramesStillMakeFiveBalls) {
    constexpr std::array<Vec2, 4> targets{{{220, 440}, {600, 330}, {100, 290}, {420, 760}}};
    // The standard fixes this generator's sequence, so one seed and plain remainders give the same
    // numbers in each run.
    std::mt19937 random(1);

    play("start BallMaker 1");
    for (int grab = 0; grab < 20000 && countOf("sound GameComplete") == 0; ++grab) {
        // Grabs start at y 230 to 769, clear of the popup's answers at 108.
        const Vec2 point{static_cast<float>(random() % 768), static_cast<float>(230 + (random() % 540))};
        grabImpatiently(random, point, targets[random() % targets.size()]);
    }
    // The expectation uses up the first completion, so the refusal catches a second.
    play("wait 3 \n expect sound GameComplete \n refuse sound GameComplete");
    EXPECT_EQ(countOf("sound ball_drop_inside"), 8);
    EXPECT_EQ(countOf("sound put.mp3"), 8 + 8 + 5);
    EXPECT_EQ(sprites("BallMaker_View6WhiteBall.png").size(), 5);
    EXPECT_EQ(countOf("stop pencil") + countOf("stop cut_wih_knife"), 10);
}

} // namespace
} // namespace pavilion

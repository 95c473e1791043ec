/*
 * Drives the floodlight repair with scripted touches, from the fuse box to the last bulb, and
 * checks what shows, sounds or stands where. A test jumps to a named step with playUntil, sends
 * touches through play, whose script lines run in order, and then reads the sprites. Several cases
 * press at awkward moments, such as just after a step has ended or under the exit popup.
 */
#include "support/GameTest.h"

#include <algorithm>

namespace pavilion {
namespace {

class Floodlights : public GameTest {
protected:
    static auto arrowsShown() { return std::ranges::count_if(sprites("commonHint_arrow.png"), &Node::isVisible); }
};

TEST_F(Floodlights, EachStepShowsItsArrowsAndTheSwitchWaitsItsTurn) {
    const std::pair<const char*, int> steps[]{{"fuse box", 1}, {"bolts", 4},     {"last bolt", 1}, {"cover", 1},
                                              {"wires", 6},    {"last wire", 2}, {"bulbs", 6}};
    for (const auto& [step, arrows] : steps) {
        SCOPED_TRACE(step);
        playUntil("floodlights", step);
        EXPECT_EQ(arrowsShown(), arrows);
        EXPECT_FALSE(isShown("LR_Beams.png"));
        // Tapped too early, the switch has to stay silent; in the last-bulb case below the same
        // spot completes the level.
        play("tap 387 85 \n refuse sound");
    }
}

TEST_F(Floodlights, TheScrewdriverCanBeCaughtOnItsWayHomeButNotAtWork) {
    playUntil("floodlights", "bolts");
    play("tap 381 558 \n drag 381 558 99 743 \n expect sound screwdriver \n wait 0.35");
    EXPECT_EQ(sprite("LR_SDriver_1.png").position(), (Vec2{220, 847}));
    // The first drag starts on the tool at work and may not take it to the next bolt. The second
    // aims at the bolt just worked on, so it is silent too and the tool goes home.
    play("drag 220 847 681 743 \n wait 1.5 \n drag 367 556 99 743 \n wait 1.1 \n refuse sound");
    EXPECT_EQ(sprite("LR_SDriver_3.png").position(), (Vec2{367, 556}));
}

TEST_F(Floodlights, ASparkJoinsOnlyItsOwnColourAndAnyDragCarriesItOn) {
    playUntil("floodlights", "wires");
    play("drag 520 631 260 660 \n wait 0.3");
    EXPECT_FALSE(isShown("LR_RedWire.png") || isShown("LR_GreenWire.png"));
    // Starts at 384 900, away from the sparks, so it has to carry on the one that the first drag
    // left loose.
    play("drag 384 900 260 536 \n wait 0.3");
    EXPECT_TRUE(isShown("LR_RedWire.png"));
    EXPECT_FALSE(isShown("LR_CutWire_3.png") || isShown("LR_CutWire_5.png"));
}

TEST_F(Floodlights, ABulbGoesBackFromALampThatIsWhole) {
    playUntil("floodlights", "bulbs");
    // Both go to one lamp: the first bulb mends it, 6 broken lamps becoming 5, and the second has
    // to return.
    play("drag 69 396 327 811 \n drag 161 396 327 811 \n wait 0.4");
    EXPECT_EQ(sprites("LR_Light_Broken.png").size(), 5u);
    EXPECT_EQ(sprites("LR_Light.png").back()->position(), (Vec2{161, 396}));
}

TEST_F(Floodlights, TheScrewdriverCannotBeCalledBackAfterTheLastBolt) {
    playUntil("floodlights", "last bolt");
    play("drag 367 556 681 331 \n wait 2.05 \n tap 367 556 \n wait 0.3 \n tap 600 543 \n wait 4");
    EXPECT_FALSE(isShown("LR_SDriver_3.png"));
    // The wires step shows six arrows, so the tap at 600 543 has still moved the game on.
    EXPECT_EQ(arrowsShown(), 6);
}

TEST_F(Floodlights, ImpatientTapsLeaveNothingHeldAndNoStrayArrow) {
    playUntil("floodlights", "last wire");
    play("drag 520 631 260 536 \n tap 387 56 \n expect sound on_off_switch_light");
    play("wait 1.7 \n tap 383 543 \n wait 3");
    EXPECT_EQ(arrowsShown(), 6) << "only those of the cracked lamps";

    playUntil("floodlights", "wires");
    play("drag 520 437 260 430 \n tap 604 437 \n wait 0.2");
    for (Node* node : sceneLayer().inDrawingOrder()) {
        const auto* emitter = dynamic_cast<ParticleSystem*>(node);
        EXPECT_FALSE(emitter && emitter->isEmitting()) << "a joined wire was taken again";
    }

    playUntil("floodlights", "last bulb");
    play("drag 250 296 668 569 \n tap 387 56 \n tap 387 85 \n wait 1");
    EXPECT_EQ(arrowsShown(), 0);
    EXPECT_EQ(countOf("sound GameComplete.mp3"), 1);
    EXPECT_TRUE(isShown("LR_Beams.png"));
    EXPECT_TRUE(sprite("SettingBack.png").isBusy());
}

TEST_F(Floodlights, ADragBrokenOffByTheExitPopupCanBeFinished) {
    playUntil("floodlights", "bolts");
    // The finger lifts while the popup is open, so it counts as no drop and no screw turns.
    play("down 381 558 \n move 99 743 \n back \n up \n wait 0.5 \n tap 564 108 \n wait 0.5 \n refuse sound screw");
    play("drag 384 900 681 743 \n expect sound screwdriver");

    playUntil("floodlights", "wires");
    play("down 520 437 \n move 260 430 \n back \n up \n wait 0.5 \n tap 564 108 \n wait 0.5");
    play("drag 520 540 260 648 \n wait 0.3");
    EXPECT_TRUE(isShown("LR_BlueWire.png")) << "the spark left in its end joins its wire";

    playUntil("floodlights", "bulbs");
    play("down 69 396 \n move 327 811 \n back \n up \n wait 0.5 \n tap 564 108 \n wait 0.5");
    play("drag 161 396 214 679 \n wait 0.1");
    EXPECT_EQ(sprites("LR_Light_Broken.png").size(), 4u) << "the bulb left on a broken lamp is put in";
}

} // namespace
} // namespace pavilion

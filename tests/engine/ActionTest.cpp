/*
 * Runs actions on sprites and timers on nodes, then lets game time pass through frames() and
 * wait(). What counts afterwards is the state the sprite was left in, or how often and when a
 * callback ran. The frame length is varied where a result must not depend on it.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using Actions = EngineTest;

TEST_F(Actions, EndExactlyOnTheirTargetsUnderEveryEasingAndFrameRate) {
    const Action change =
        spawn(jumpTo(0.37f, {0.1f, 333.3f}, 400, 3), scaleTo(0.2f, 1), rotateTo(0.37f, 360), fadeTo(0.3f, 250));
    for (const Action& action : {change, easeBackIn(change), easeBackOut(change), easeElasticOut(change, 0.5f)}) {
        for (const double frame : {1.0 / 60, 0.007, 0.1}) {
            // Floats near 1.2e10 lie 1024 apart, so adding the whole distance to this start could
            // not give 0.1. The end has to be set, not summed up.
            Sprite& sprite = addSprite({1.2345679e10f, -7}, {.scale = 0.3f, .opacity = 3});
            sprite.run(action);
            EXPECT_TRUE(sprite.isBusy());
            // Just enough frames to pass 0.37 s: at 0.1 s a frame that is 3 + 1 = 4. The shorter
            // parts must hold their ends meanwhile.
            frames(static_cast<int>(0.37 / frame) + 1, frame);
            EXPECT_FALSE(sprite.isBusy());
            EXPECT_EQ(sprite.position(), (Vec2{0.1f, 333.3f}));
            EXPECT_EQ(sprite.scale(), Scale(1));
            EXPECT_EQ(sprite.rotation(), 360);
            EXPECT_EQ(sprite.opacity(), 250);
        }
    }
}

TEST_F(Actions, HaveTheirShapesOnTheWay) {
    const Action move = moveTo(1, {100, 0});
    const auto positionAt = [&](double seconds, const Action& action) {
        Sprite& sprite = addSprite();
        sprite.run(action);
        wait(seconds);
        return sprite.position();
    };
    EXPECT_NEAR(positionAt(0.25, move).x, 25, 1e-3);
    EXPECT_LT(positionAt(0.4, easeBackIn(move)).x, -9);
    EXPECT_GT(positionAt(0.6, easeBackOut(move)).x, 109);
    EXPECT_GT(positionAt(0.15, easeElasticOut(move)).x, 130);
    EXPECT_NEAR(positionAt(0.5, jumpTo(1, {100, 0}, 40, 1)).y, 40, 1e-3);
}

TEST_F(Actions, ReadTheirStartWhenTheirTurnComesAndTheLaterWins) {
    Sprite& sprite = addSprite();
    sprite.run(after(1, moveBy(1, {10, 0})));
    wait(0.5);
    sprite.setPosition({100, 0});
    // The move starts at 1 s, so it reads x = 100, set at 0.5 s, and ends at 110.
    wait(1.5);
    EXPECT_EQ(sprite.position(), (Vec2{110, 0}));

    sprite.run(moveTo(1, {0, 0}));
    sprite.run(moveTo(1, {500, 0}));
    wait(1);
    EXPECT_EQ(sprite.position(), (Vec2{500, 0}));
}

TEST_F(Actions, ASequenceNeitherDriftsNorSkipsACall) {
    for (const double frame : {1.0 / 60, 0.1}) {
        int calls = 0;
        Sprite& sprite = addSprite();
        sprite.run(forever(after(0.025f, call([&] { ++calls; }))));
        // At 60 frames a second the 0.025 s delay is 1.5 frames. Rounding it up to 2 would give
        // 300 calls in 10 s instead of 400; at 0.1 s a frame, four calls fall into one frame.
        frames(static_cast<int>(std::lround(10 / frame)), frame);
        // The action holds a reference to this round's counter, and the sprite stays in the scene
        // for the next round.
        sprite.stopActions();
        EXPECT_EQ(calls, 400);
    }
}

TEST_F(Actions, ARepeatIsCountedAndOneOfNoLengthCannotHangAFrame) {
    int calls = 0;
    const Action count = call([&] { ++calls; });
    addSprite().run(repeat(4'294'967'295, delay(1)));
    addSprite().run(repeat(3, after(0.1f, count)));
    wait(1);
    EXPECT_EQ(calls, 3);

    addSprite().run(forever(count));
    frames(10);
    // An endless repeat without length gets about one turn a frame: 3 calls from before plus 10.
    EXPECT_NEAR(calls, 13, 1);
}

TEST_F(Actions, StoppingFromACallbackEndsTheRestButNotWhatFollowsTheStop) {
    Sprite& sprite = addSprite();
    sprite.run(sequence(call([&] {
                            sprite.stopActions();
                            // Started after the stop, so it survives, while the pending hide() and
                            // the long move are gone.
                            sprite.run(place({1, 1}));
                        }),
                        hide()));
    sprite.run(moveTo(1, {900, 900}));
    wait(1);
    EXPECT_TRUE(sprite.isVisible());
    EXPECT_EQ(sprite.position(), (Vec2{1, 1}));
}

TEST_F(Actions, AnAnimationLeavesItsLastFrame) {
    Sprite& sprite = addSprite();
    sprite.run(animate({"1x1", "2x2", "3x3"}, 0.1f));
    wait(0.15);
    EXPECT_EQ(sprite.picture(), "2x2");
    wait(1);
    EXPECT_EQ(sprite.size(), (Size{3, 3}));
}

struct Clockwork final : Node {
    void tick() { times.push_back(std::lround(director().time() * 60)); }
    void tickAgain() {
        tick();
        scheduleOnce(&Clockwork::tickAgain, 0);
    }

    std::vector<long> times; ///< In frames.
};

using Timers = EngineTest;

TEST_F(Timers, APendingOneKeepsItsFirstTiming) {
    Clockwork* clock = scene().add(std::make_unique<Clockwork>());
    clock->scheduleOnce(&Clockwork::tick, 0.3f);
    frames(5);
    // Neither request may move the pending call: it still comes at 0.3 s, which is frame 18.
    clock->scheduleOnce(&Clockwork::tick, 0);
    clock->scheduleOnce(&Clockwork::tick, 1);
    wait(2);
    EXPECT_THAT(clock->times, testing::ElementsAre(18));
}

TEST_F(Timers, RepeatAndMayAskForThemselves) {
    Clockwork* repeating = scene().add(std::make_unique<Clockwork>());
    Clockwork* asking = scene().add(std::make_unique<Clockwork>());
    // First after 0.2 s, then 1.2 s apart, three times in all: frames 12, 12 + 72 and 84 + 72.
    repeating->scheduleRepeating(&Clockwork::tick, 0.2f, 1.2f, 3);
    asking->scheduleOnce(&Clockwork::tickAgain, 0);
    frames(3);
    asking->unscheduleAll();
    wait(10);
    EXPECT_THAT(repeating->times, testing::ElementsAre(12, 84, 156));
    EXPECT_THAT(asking->times, testing::ElementsAre(1, 2, 3));
}

} // namespace
} // namespace engine

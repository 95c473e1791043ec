#include "levels/workshop/BallMaker.h"

namespace pavilion {
namespace {

struct Cup {
    Vec2 liquid;
    Vec2 slot;         ///< Where its ball stands.
    Vec2 pouringPoint; ///< Where the bowl stops to fill it.
};

// From left to right, each of the top row followed by the one below it.
constexpr std::array<Cup, 8> cupSpots{{
    {{99, 332}, {99, 340}, {190, 519}},
    {{97, 282}, {96, 290}, {187, 471}},
    {{193, 332}, {194, 341}, {284, 521}},
    {{192, 282}, {191, 290}, {283, 474}},
    {{289, 332}, {288, 340}, {379, 524}},
    {{287, 282}, {286, 289}, {376, 474}},
    {{382, 332}, {382, 341}, {472, 525}},
    {{381, 282}, {382, 292}, {470, 472}},
}};
constexpr std::array<Vec2, 8> plateBallSpots{
    {{700, 337}, {685, 299}, {633, 351}, {626, 310}, {613, 274}, {564, 336}, {512, 296}, {555, 295}}};
constexpr Vec2 besidePlate{444, 327};

constexpr Vec2 blackBowlHome{274, 459};
constexpr Vec2 blackBowlExit{1200, 472};
constexpr float pouringTilt = -40;
constexpr float moveSeconds = 0.3f;
constexpr float pauseSeconds = 0.5f;
constexpr float cupSeconds = moveSeconds + pauseSeconds;
constexpr float streamSeconds = 7 * cupSeconds;

constexpr Vec2 machineReady{246, 893};
constexpr Vec2 machineRetired{246, 895};
constexpr Vec2 onBottomRow{242, 592};
constexpr Vec2 onTopRow{242, 641};
constexpr Rect pressHandle{47, 561, 394, 42};
/// Both presses, and one more for the machine's return.
constexpr int pressingDone = 3;

constexpr HintMode tapPress{{258, 642}};
constexpr HintMode takeFromTray{{249, 399}};
constexpr HintMode dropOnPlate{{612, 406}};

Action tourOfCups() {
    std::vector<Action> steps{rotateTo(0.3f, pouringTilt)};
    for (const Cup& cup : cupSpots) {
        steps.push_back(sequence(moveTo(moveSeconds, cup.pouringPoint), delay(pauseSeconds)));
    }
    steps.push_back(sequence(rotateTo(0.3f, 0), moveTo(moveSeconds, blackBowlExit)));
    return sequence(std::move(steps));
}

Action stroke(Vec2 lowest, Vec2 rest) { return sequence(moveTo(1, lowest), delay(2), moveTo(1, rest)); }

} // namespace

void BallMaker::addTrayView() {
    trayView = addView("BallMaker_Bg.png");
    tray = trayView->addSprite("BMView2_Tray.png", {238, 283});
    trayPlate = trayView->addSprite("BMView2_Plate.png", {604, 296});
    blackBowl = trayView->addSprite("BMView_BlackBowl.png", blackBowlHome + Vec2{1000, 0});
    blackBowl->run(after(0.5f, moveTo(1, blackBowlHome)));
    // Turned against the bowl's tilt, so that it falls straight down.
    stream = blackBowl->addSprite("BMView_Liquid1.png", {-40, 28}, {.rotation = -pouringTilt, .visible = false});
    for (std::size_t i = 0; i < ballsInBatch; ++i) {
        plateBalls.push_back(trayView->addSprite("BMView2_PlateBall.png", plateBallSpots[i], {.scale = 0}));
        cups.push_back(trayView->addSprite("BMView2_TrayLiquid.png", cupSpots[i].liquid, {.scale = 0}));
    }
    machine = trayView->addSprite("BMView2_Machine.png", machineReady + Vec2{0, 500});
}

void BallMaker::touchTrayView(Vec2 touch) {
    if (isReadyAt(*blackBowl, touch)) {
        pour();
    } else if (pressHandle.contains(touch) && machine->position() == machineReady && !machine->isBusy()) {
        press();
    }
    if (const auto ball = firstReadyHit(cups, touch); ball && pressCount == pressingDone) {
        takeTrayBall(*ball);
    }
}

void BallMaker::pour() {
    pourSoundId = loopEffect("pour_liquid.mp3");
    playEffect("tool_pick_up.mp3");
    hideToolHint();
    blackBowl->setOpacity(opacityUsed);
    blackBowl->run(tourOfCups());
    stream->run(forever(animate({"BMView_Liquid2.png", "BMView_Liquid1.png"}, 0.2f)));
    stream->run(sequence(delay(cupSeconds), show(), delay(streamSeconds), hide()));
    scheduleRepeating(&BallMaker::fillLiquid, cupSeconds, cupSeconds, ballsInBatch);

    constexpr float bowlGone = streamSeconds + 1.8f;
    machine->run(after(bowlGone, moveTo(1, machineReady)));
    stepBurst(tray->position(), bowlGone + 1);
    hintAfter(bowlGone, tapPress);
}

void BallMaker::fillLiquid() { cups[fillCount++]->run(scaleTo(0.5f, 1)); }

void BallMaker::press() {
    playEffect("machine.mp3");
    hideToolHint();
    if (++pressCount == 1) {
        machine->run(stroke(onBottomRow, machineReady));
        scheduleOnce(&BallMaker::showBottomBall, 3);
        hintAfter(3, tapPress);
    } else {
        machine->run(sequence(stroke(onTopRow, machineRetired), call([this] { ++pressCount; })));
        scheduleOnce(&BallMaker::showTopBall, 3);
        hintAfter(3, takeFromTray);
    }
    stepBurst(tray->position(), 3);
}

void BallMaker::showBottomBall() { showRowOfBalls(1); }

void BallMaker::showTopBall() { showRowOfBalls(0); }

void BallMaker::showRowOfBalls(std::size_t firstCup) {
    for (std::size_t i = firstCup; i < cups.size(); i += 2) {
        cups[i]->setPicture("BMView2_TrayBall.png");
        cups[i]->setPosition(cupSpots[i].slot);
    }
}

void BallMaker::takeTrayBall(std::size_t index) {
    Sprite* ball = cups[index];
    playEffect("tool_pick_up.mp3");
    hintAfter(0, dropOnPlate);
    ball->setPicture("BMView2_PlateBall.png");
    hold({.item = ball,
          .target = trayPlate->box(),
          .wayBack = sequence(moveTo(wayBackSeconds, cupSpots[index].slot), changePicture("BMView2_TrayBall.png")),
          .onDrop = [this, ball] { dropOntoPlate(*ball); }});
}

void BallMaker::dropOntoPlate(Sprite& ball) {
    playEffect("put.mp3");
    hideToolHint();
    Sprite* landed = plateBalls[plateCount++];
    ball.run(sequence(moveTo(0.2f, besidePlate), jumpTo(0.3f, landed->position(), 100, 1), scaleTo(0, 0)));
    landed->run(after(0.5f, scaleTo(0, 1)));

    if (plateCount < ballsInBatch) {
        hintAfter(0.5f, takeFromTray);
        return;
    }
    stepBurst(trayPlate->position(), 0.8f);
    changeView(trayView, tankView, 0.8f);
    hintAfter(0.8f, takeFromPlate);
}

} // namespace pavilion

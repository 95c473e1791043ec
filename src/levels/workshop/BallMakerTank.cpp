#include "levels/workshop/BallMaker.h"

namespace pavilion {
namespace {

constexpr std::array<Vec2, 8> plateSpots{
    {{675, 369}, {664, 330}, {603, 382}, {607, 337}, {532, 373}, {497, 336}, {551, 335}, {595, 312}}};
constexpr Vec2 besidePlate{428, 347};
constexpr Vec2 tankSpot{222, 235};
constexpr Vec2 overTank{208, 502};
constexpr Vec2 underWater{203, 323};
constexpr Vec2 afloat{199, 441};

constexpr HintMode dropInTank{{212, 509}};
constexpr HintMode takeFromTank{{217, 507}};
constexpr HintMode returnToPlate{{605, 440}};

} // namespace

void BallMaker::addTankView() {
    tankView = addView("BallMaker_View3Bg.png");
    tankView->addSprite("BallMaker_View3Table.png", {576, 218});
    tankPlate = tankView->addSprite("BallMaker_View3Plate.png", {594, 332});
    tank = tankView->addSprite("BallMaker_View3Tank1.png", tankSpot);
    tankView->addSprite("BallMaker_View3Tank2.png", tankSpot, {.z = 2});
    for (const Vec2 spot : plateSpots) {
        tankBalls.push_back(tankView->addSprite("BMView3_PlateBall.png", spot));
    }
}

void BallMaker::touchTankView(Vec2 touch) {
    // Once all are in, the only ball that is ever ready is the one that has come up.
    const auto ball = firstReadyHit(tankBalls, touch);
    if (!ball) {
        return;
    }
    if (isTakingOut) {
        takeOutOfTank(*ball);
    } else {
        takePlateBall(*ball);
    }
}

void BallMaker::takePlateBall(std::size_t index) {
    Sprite* ball = tankBalls[index];
    playEffect("tool_pick_up.mp3");
    hintAfter(0, dropInTank);
    hold({.item = ball,
          .target = tank->box(),
          .wayBack = moveTo(wayBackSeconds, plateSpots[index]),
          .onDrop = [this, ball] { dropIntoTank(*ball); }});
}

void BallMaker::dropIntoTank(Sprite& ball) {
    playEffect("ball_drop_inside.mp3");
    ball.run(sequence(moveTo(0.2f, overTank), jumpTo(0.6f, underWater, 100, 1), scaleTo(0, 0)));

    if (++tankCount < ballsInBatch) {
        hintAfter(0.8f, takeFromPlate);
        return;
    }
    stepBurst(tank->position(), 1.5f);
    isTakingOut = true;
    raiseNextBall(1);
}

void BallMaker::raiseNextBall(float delay) {
    constexpr float riseSeconds = 0.5f;
    tankBalls[tankCount - 1]->run(
        after(delay, sequence(scaleTo(0, 1), fadeTo(0, opacityReady), slideIn(riseSeconds, afloat))));
    hintAfter(delay + riseSeconds, takeFromTank);
}

void BallMaker::takeOutOfTank(std::size_t index) {
    Sprite* ball = tankBalls[index];
    playEffect("ball_take_out.mp3");
    hintAfter(0, returnToPlate);
    hold({.item = ball, .target = tankPlate->box(), .wayBack = moveTo(wayBackSeconds, afloat), .onDrop = [this, ball] {
              putBackOnPlate(*ball);
          }});
}

void BallMaker::putBackOnPlate(Sprite& ball) {
    playEffect("put.mp3");
    --tankCount;
    ball.run(sequence(moveTo(0.2f, besidePlate), jumpTo(0.6f, plateSpots[tankCount], 100, 1)));

    if (tankCount > 0) {
        raiseNextBall(0.8f);
    } else {
        scheduleOnce(&BallMaker::redirToLyr4, 0.8f);
    }
}

void BallMaker::redirToLyr4() { goTo(SceneId::BallMaker2, 0.3f); }

} // namespace pavilion

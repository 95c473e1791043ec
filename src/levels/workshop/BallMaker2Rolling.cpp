#include "levels/workshop/BallMaker2.h"

namespace pavilion {
namespace {

constexpr Vec2 cutPieceHome{183, 736};
constexpr Vec2 overHopper{180, 511};
constexpr Vec2 insideMachine{167, 328};

constexpr Vec2 ballsWaiting{-99, 312};
constexpr std::array<Vec2, 5> ballSpots{{{703, 275}, {664, 339}, {607, 287}, {536, 270}, {519, 332}}};
constexpr Vec2 rollerStride{118, 0};

constexpr HintMode dropInHopper{{198, 481}};

Action throughMachineTo(Vec2 spot) {
    const Action sewn =
        sequence(changePicture("BallMaker_View6WhiteBall.png"), call([] { playEffect("ball_put.mp3"); }));
    return sequence(moveTo(0.3f, {20, 312}), moveTo(0.3f, {160, 316}), sewn, moveTo(0.5f, {293, 316}),
                    spawn(moveTo(1, spot), rotateBy(1, 720)));
}

} // namespace

void BallMaker2::addRollingView() {
    rollingView = addView("BallMaker_BgView6.png");
    rollingView->addSprite("BallMaker_View6RollMachine.png", {384, 195});
    roller = rollingView->addSprite("BallMaker_View6Roller.png", {93, 308});
    machine = rollingView->addSprite("BallMaker_View6Machine1.png", {147, 326});
    rollingView->addSprite("BallMaker_View6Machine2.png", {148, 328}, {.z = 2});
    cutPiece = rollingView->addSprite("BallMaker_View6CutPiece.png", cutPieceHome);
    while (balls.size() < ballSpots.size()) {
        balls.push_back(rollingView->addSprite("BallMaker_View6BlackBall.png", ballsWaiting));
    }
}

void BallMaker2::touchRollingView(Vec2 touch) {
    if (!isReadyAt(*cutPiece, touch)) {
        return;
    }
    playEffect("tool_pick_up.mp3");
    hintAfter(0, dropInHopper);
    hold({
        .item = cutPiece,
        .target = machine->box(),
        .wayBack = moveTo(wayBackSeconds, cutPieceHome),
        .onDrop = [this] { feedMachine(); },
    });
}

void BallMaker2::feedMachine() {
    machineSoundId = loopEffect("last_view_ball_machine.mp3");
    hideToolHint();
    cutPiece->run(sequence(moveTo(0.2f, overHopper), moveTo(0.4f, insideMachine), scaleTo(0, 0)));
    scheduleRepeating(&BallMaker2::ballComeEffect, 0.7f, 2, balls.size());
}

void BallMaker2::ballComeEffect() {
    balls[ballCount]->run(throughMachineTo(ballSpots[ballCount]));
    roller->run(moveTo(2.1f, roller->position() + rollerStride));
    if (++ballCount == balls.size()) {
        successBurst(canvasCentre, 0.7f);
        inviteToLeave();
        stopEffect(machineSoundId);
    }
}

} // namespace pavilion

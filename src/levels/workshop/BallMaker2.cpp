/*
 * Boils the cores and carries them one by one through a pipe onto a plate. A knob turned on starts
 * the sound and a repeating call of ballToPlate, which needs no more touches. coreCount picks the
 * next core and its place, and the last core leads to the cutting view.
 */
#include "levels/workshop/BallMaker2.h"

namespace pavilion {
namespace {

struct Core {
    Vec2 inPot;
    Vec2 onPlate;
};

// One row for each core, in the order in which they leave the pot.
constexpr std::array<Core, 8> coreSpots{{
    {{362, 349}, {710, 302}},
    {{283, 337}, {711, 253}},
    {{218, 336}, {658, 308}},
    {{140, 342}, {662, 268}},
    {{183, 366}, {652, 241}},
    {{252, 373}, {607, 294}},
    {{317, 369}, {597, 244}},
    {{110, 383}, {556, 273}},
}};

Action throughPipe() {
    // The core shrinks to 0.8 at the first stop and regains full size at the pipe's end. The four
    // moves take 1.2 s.
    return sequence(moveTo(0.3f, {391, 404}), scaleTo(0, 0.8f), moveTo(0.3f, {482, 408}), moveTo(0.3f, {559, 378}),
                    moveTo(0.3f, {581, 307}), scaleTo(0, 1));
}

} // namespace

BallMaker2::BallMaker2() {
    addBoilingView();
    addCuttingView();
    addRollingView();
}

void BallMaker2::onTouchBegan(Vec2 touch) {
    if (isActive(boilingView)) {
        touchBoilingView(touch);
    } else if (isActive(cuttingView)) {
        touchCuttingView(touch);
    } else if (isActive(rollingView)) {
        touchRollingView(touch);
    }
}

void BallMaker2::addBoilingView() {
    boilingView = addView("BallMaker_Bg.png", true);
    boilingView->addSprite("BallMaker_View4Stove.png", {315, 290});
    addBurner(*boilingView, {.flame = {349, 342}, .knob = {349, 261}, .arrow = {390, 312}});
    addBurner(*boilingView, {.flame = {173, 345}, .knob = {148, 261}, .arrow = {186, 314}});
    boilingView->addSprite("BallMaker_View4Bowl1.png", {242, 403});
    boilingView->addSprite("BallMaker_View4Bowl2.png", {243, 400});
    boilingView->addSprite("BallMaker_View4Bowl3.png", {243, 403}, {.z = 2});
    boilingView->addSprite("BallMaker_View4Pipe.png", {500, 392}, {.z = 2});
    boilingView->addSprite("BallMaker_View4Plate.png", {641, 261});
    for (const Core& core : coreSpots) {
        cores.push_back(boilingView->addSprite("BallMaker_View4Ball1.png", core.inPot));
    }
}

void BallMaker2::touchBoilingView(Vec2 touch) {
    if (turnKnobAt(touch)) {
        loopEffect("boiling.mp3");
        // ballToPlate has no bounds check, so it must not run more often than there are cores.
        scheduleRepeating(&BallMaker2::ballToPlate, 0.5f, 1.3f, cores.size());
    }
}

void BallMaker2::ballToPlate() {
    const Vec2 spot = coreSpots[coreCount].onPlate;
    cores[coreCount]->run(sequence(throughPipe(), changePicture("BallMaker_View4Ball2.png"), moveTo(0.4f, spot)));
    if (++coreCount == cores.size()) {
        stopAllEffects();
        // The last core needs 1.2 s in the pipe and 0.4 s to the plate, hence 1.6 s.
        changeView(boilingView, cuttingView, 1.6f);
    }
}

} // namespace pavilion

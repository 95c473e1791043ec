/*
 * Runs the tray half of a hot drink: the small cup is poured out, sugar is stirred in, and the
 * panel opens for the finishing touches. `cupPhase` goes from `pouring` to `sugar` to `choosing`,
 * and moves on as soon as a tool reaches the cup, while the animations catch up. The last entry of
 * `cupSetParts` is the target for both tools.
 */
#include "levels/refreshments/HotDrinkScene.h"

namespace pavilion {
namespace {

constexpr Vec2 trayCorner{111, 237}; ///< The pouring cup stands here, and after it the sugar.
constexpr Vec2 sugarWaitingPos{-111, 237};
constexpr Vec2 pouringCupSpot{326, 429};

constexpr int carriedSpoonZ = 4;

std::string cupPicture(const HotDrink& drink, int cupSet, std::size_t partIndex) {
    // Parts count from 1 in the file names: set 6 with index 0 gives `coSet_6_1.png` for coffee.
    // The pattern is chosen at run time, hence `fmt::runtime`.
    return fmt::format(fmt::runtime(drink.cupPictures), cupSet, partIndex + 1);
}

} // namespace

void HotDrinkScene::addTray() {
    // Scale 0 does more than hide the tray: it also keeps touches with the machine.
    trayLayer = addLayer({.scale = 0});
    trayLayer->setPosition(offToTheRight);
    trayLayer->addSprite("tray.png", {428, 223});
    for (const auto& [position, z] : drink.cupParts) {
        // The vector's size before the push is the index of the part being added, so the order in
        // `cupParts` fixes the numbering.
        const std::string picture = cupPicture(drink, drink.firstCupSet, cupSetParts.size());
        cupSetParts.push_back(trayLayer->addSprite(picture, position, {.z = z}));
    }
    drinkInCup = trayLayer->addSprite(drink.drinkInCup, {425, 290}, {.visible = false});
    pouringCup = trayLayer->addSprite("FallCup.png", trayCorner);
    cupStream = trayLayer->addSprite("teaFallInCup.png", {324, 435}, {.visible = false});
    sugarBowl = trayLayer->addSprite("sugar_bowl.png", sugarWaitingPos);
    sugarInBowl = trayLayer->addSprite("SugerInBowl_1.png", sugarWaitingPos);
    sugarSpoon = trayLayer->addSprite("sugar_spoon.png", {-170, 292});
    sugarBowlFront = trayLayer->addSprite("sugar_bowlFront.png", sugarWaitingPos);
}

void HotDrinkScene::bringTray() {
    cupPhase = CupPhase::pouring;
    // The machine has gone by 3.3 seconds. The tray is full size at 3.8, when it starts to take
    // touches, and in place at 4.1.
    trayLayer->run(sequence(delay(3.5f), scaleTo(0.3f, 1), slideIn(0.3f, {0, 0})));
}

void HotDrinkScene::tapTray(Vec2 touch) {
    if (cupPhase == CupPhase::pouring) {
        take(*pouringCup, touch);
    } else if (cupPhase == CupPhase::choosing) {
        // By now both tools are finished with, so taps go to the panel alone.
        panelLayer->tap(touch);
    } else if (take(*sugarSpoon, touch)) {
        sugarInBowl->setPicture("SugerInBowl_2.png");
    }
}

void HotDrinkScene::dragToCup(Vec2 touch) {
    const bool overCup = cupSetParts.back()->contains(touch);
    // Reaching the cup counts as letting go. It must be settled before the pour, so that later
    // moves do not pull the tool out of its animation.
    toolHeld = !overCup;
    if (cupPhase == CupPhase::pouring) {
        pouringCup->setPosition(touch);
        if (overCup) {
            pourIntoCup(touch);
        }
    } else {
        sugarSpoon->setZOrder(carriedSpoonZ);
        sugarSpoon->setPosition(touch);
        if (overCup) {
            stir(touch);
        }
    }
}

// Only a tool that missed the cup is put back; while choosing, nothing is moved.
void HotDrinkScene::releaseOnTray() {
    if (cupPhase == CupPhase::pouring) {
        pouringCup->setPosition(trayCorner);
    } else if (cupPhase == CupPhase::sugar) {
        sugarSpoon->setPosition(drink.sugarSpoonHome);
    }
}

void HotDrinkScene::pourIntoCup(Vec2 droppedAt) {
    const Action pouring = sequence(changePicture("SmallCup_1.png"), playing("pouring_water.mp3"), delay(2),
                                    changePicture("Scup_1.png"), call([this] { stepBurst(pouringCupSpot, 0.1f); }));
    pouringCup->run(pourAt(pouringCupSpot, pouring, droppedAt));
    // Timed to `pourAt`: the cup is in place at 0.6 seconds and pours for 2, so the stream shows
    // from 0.6 to 2.6. The drink appears with it and stays.
    cupStream->run(sequence(delay(0.6f), show(), delay(2), hide()));
    drinkInCup->run(after(0.6f, show()));

    cupPhase = CupPhase::sugar;
    for (Sprite* piece : {sugarBowl, sugarInBowl, sugarBowlFront}) {
        // The sugar takes over the corner where the pouring cup stood, arriving as that cup
        // leaves.
        piece->run(slideAfter(2.5f, trayCorner));
    }
    sugarSpoon->run(slideAfter(2.5f, {170, 292}));
}

void HotDrinkScene::stir(Vec2 droppedAt) {
    if (drink.stirsBehindCupFront) {
        // One above the carried spoon, 5 against 4, so the spoon dips behind the front of the cup.
        cupSetParts.back()->setZOrder(carriedSpoonZ + 1);
    }
    std::vector<Action> strokes;
    for (const Vec2 point : drink.stirringPath) {
        strokes.push_back(moveTo(0.3f, point));
    }
    // Eight strokes of 0.3 seconds make 2.4, so with the pauses the spoon sets off after 3.2
    // seconds, while the panel is coming in.
    sugarSpoon->run(sequence(delay(0.3f), sequence(strokes), delay(0.5f),
                             call([this] { stepBurst(pouringCup->position(), 0.1f); }), leaveFrom(droppedAt)));

    cupPhase = CupPhase::choosing;
    for (Sprite* piece : {sugarBowl, sugarInBowl, sugarBowlFront}) {
        piece->run(slideAfter(1.8f, sugarWaitingPos));
    }
    panelLayer->slideInAfter(3);
}

// Only the pictures change; the new set stands where the first one did and keeps its layering.
void HotDrinkScene::serveIn(int cupSet) {
    for (std::size_t i = 0; i < cupSetParts.size(); ++i) {
        cupSetParts[i]->setPicture(cupPicture(drink, cupSet, i));
    }
}

} // namespace pavilion

/*
 * Supplies the coffee side of the shared hot drink scene: a bowl and spoon as the third tool,
 * cream patterns, and cups to serve in. The base class runs the machine and the tray, and calls
 * the overrides here when the spoon is taken, carried or dropped and when the panel is used.
 * `panelMode` decides whether a thumbnail's number means a cream pattern or a cup set.
 */
#include "levels/refreshments/CoffeeView.h"

#include <utility>

namespace pavilion {
namespace {

// The base class keeps a reference to this and not a copy, so it has to outlive the scene, as an
// object at namespace scope does.
const HotDrink coffee{
    .flavourHome = {643, 370},
    .smallCupTickSeconds = 0.4f,
    .cupPictures = "coSet_{}_{}.png",
    .firstCupSet = 6,
    .cupParts = {{{426, 289}}, {{426, 290}, 2}},
    .drinkInCup = "coffeeInCup.png",
    .sugarSpoonHome = {170, 279},
    .stirringPath = {{{489, 352}, {452, 369}, {479, 397}, {520, 369}, {489, 352}, {452, 379}, {479, 377}, {520, 339}}},
    .stirsBehindCupFront = false,
};

constexpr int creamPatternCount = 10;
/// Brings the spoon's lip to the top of the falling coffee.
constexpr float spoonTilt = -12;

} // namespace

CoffeeView::CoffeeView() : HotDrinkScene(coffee) {
    addCounter(game.teaCharNo);
    addMachine();
    addCoffeeBowl();
    addSmallCup();
    addTray();
    creamSprite = trayLayer->addSprite("Ccream_10.png", {425, 290}, {.visible = false});
    addPanel(numberedPictures("Ccream_thumb_{}.png", creamPatternCount));
    bringTeapot(0.3f);
}

// The order of adding matters: the spoon comes after the coffee and before the bowl's front, so it
// looks stuck into the bowl.
void CoffeeView::addCoffeeBowl() {
    coffeeBowl = addSprite("CosugarBowl.png", toolWaitingPos);
    coffeeInBowl = addSprite("coffeInBowl_1.png", toolWaitingPos);
    flavourTool = addSprite("co_spoonEmpty.png", {1643, 400});
    coffeeBowlFront = addSprite("CosugarBowlFront.png", toolWaitingPos);
}

void CoffeeView::slideBowl(float wait, Vec2 position) {
    for (Sprite* piece : {coffeeBowl, coffeeInBowl, coffeeBowlFront}) {
        piece->run(slideAfter(wait, position));
    }
}

void CoffeeView::bringFlavour(float wait) {
    slideBowl(wait, toolRestPos);
    flavourTool->run(slideAfter(wait, {653, 370}));
}

void CoffeeView::pourFlavour(Vec2 droppedAt) {
    // The 1.5 second delay runs beside the 0.2 second turn and holds the spoon tilted. With the
    // 0.6 seconds that `pourAt` spends on getting there, the spoon is empty after about 2.1
    // seconds, just as the bowl slides off.
    const Action tipping = sequence(spawn(rotateTo(0.2f, spoonTilt), delay(1.5f)), playing("add_coffee.mp3"),
                                    changePicture("co_spoonEmpty.png"), rotateTo(0, 0), endOfPour(flavourStream));
    flavourTool->run(pourAt(packPourSpot, tipping, droppedAt));
    slideBowl(2, {1643, 269});
}

void CoffeeView::chooseThumbnail(int number) {
    stepBurst(cupSetParts.back()->position(), 0.1f);
    if (panelMode == PanelMode::creamPatterns) {
        creamSprite->setPicture(fmt::format("Ccream_{}.png", number));
        creamSprite->setVisible(true);
    } else {
        // Reached again with another cup, this repeats the celebration and swaps the set.
        successBurst(canvasCentre, 1);
        inviteToLeave();
        playEffect("GameComplete.mp3");
        serveIn(number);
    }
}

void CoffeeView::onDone() {
    // The exchange returns the old value, so only the first Done gets through. The pictures change
    // after 0.3 seconds, before the panel starts its slide at 0.7.
    if (!std::exchange(cupSetsOffered, true)) {
        scheduleOnce(&CoffeeView::offerCupSets, 0.3f);
        panelLayer->slideInAfter(0.7f);
    }
}

// The mode and the page change with the pictures, so that a thumbnail always means what it shows.
void CoffeeView::offerCupSets() {
    panelMode = PanelMode::cupSets;
    panelLayer->offer(numberedPictures("co_thumb_{}.png", cupSetCount));
}

} // namespace pavilion

/*
 * Sets up a customer's juice order and turns touches into the steps of making it. `juiceStep`
 * decides which object reacts: first the right fruit on the panel, then the dishes, the mixer's
 * button, the jug and the glass. A held object follows the finger until it reaches its target, or
 * returns home if it is let go early. The panel hears every touch, whatever the step, and reports
 * back through `tapThumb`.
 */
#include "levels/refreshments/JuiceView.h"

#include "levels/refreshments/Customer.h"

#include <utility>

namespace pavilion {
namespace {

// Spots six to nine start again at the top of the column that the first five fill, as on a second
// page.
constexpr std::array thumbHome = std::to_array<Vec2>(
    {{70, 788}, {70, 700}, {70, 612}, {70, 519}, {70, 425}, {70, 788}, {70, 701}, {70, 615}, {70, 519}});

Action tapWiggle(float degrees) { return rock(0.1f, degrees); }

// The pause is drawn once per call and then repeated, so thumbs given 1 and 2 seconds fall out of
// step with each other.
Action thumbWiggle() { return forever(after(static_cast<float>(randomInt(1, 2)), rock(0.3f, 7))); }

} // namespace

JuiceView::JuiceView() : LevelScene({.panelZ = 10}) {
    addBackground("TV_bg.png");
    customerNo = randomCustomer();
    addCustomer(*this, customerNo);
    addSprite("TV_panel.png", {386, 157});
    orderPopup = addSprite("Jpop.png", {615, 826});
    // Drawn before the glass, the order icon, the stream and the mixer are made, because their
    // pictures depend on it.
    wantedFruit = randomInt(1, fruitCount);
    addGlass();
    orderJuiceIcon = addSprite(fmt::format("jPopJuice_{}.png", wantedFruit), {615, 840});
    juiceStream = addSprite(fmt::format("jFallFromM_{}.png", wantedFruit), {608, 419}, {.visible = false});
    addMixer();
    addPanel();
}

void JuiceView::addGlass() {
    glassLayer = addLayer();
    // Starts off to the right, and its children keep positions relative to it.
    glassLayer->setPosition({1500, 0});
    coaster = glassLayer->addSprite("jGlass_1.png", {623, 218});
    glass = glassLayer->addSprite("jGlass_2.png", {617, 288});
    glassLayer->addSprite("jGlass_3.png", {628, 290}, {.z = 2});
    glassLayer->addSprite("jGlass_4.png", {617, 289}, {.z = 2});
    // Height 0 with the anchor at the bottom edge: raising the vertical scale makes the juice rise
    // from the bottom. Its z of 1 keeps it behind the two glass pieces at 2.
    juiceFill = glassLayer->addSprite(fmt::format("juice_{}.png", wantedFruit), {618, 208},
                                      {.z = 1, .scale = {1, 0}, .anchor = {0.5f, 0}});
    strawSprite = glassLayer->addSprite("JStrow_2.png", {670, 408});
}

void JuiceView::addMixer() {
    mixerBase = addSprite("JMixture.png", baseHome);
    mixerButton = addSprite("JOffBtn.png", buttonHome);
    fruitDish = addSprite("juice_dish.png", fruitDishHome);
    dishFood = addSprite("JFoodInDish_9.png", fruitDishHome, {.visible = false});
    iceDish = addSprite("juice_dish.png", iceDishHome);
    iceSprite = addSprite("IceInPlate.png", iceDishHome + iceAboveDish);
    mixerJug = addSprite("JMixtureJug_1.png", jugHome, {.z = 2});
    // A child of the jug, so it travels along when the jug is carried, and z -1 puts it behind the
    // jug's picture. It borrows the glass's juice picture, so `addGlass` has to run first.
    juiceInJug = mixerJug->addSprite(juiceFill->picture(), {115, 42}, {.z = -1, .scale = {1, 0}, .anchor = {0.5f, 0}});
    jugLid = addSprite("JMixtureJug_top.png", lidHome, {.z = 1});
}

void JuiceView::addPanel() {
    panelLayer = add(std::make_unique<ThumbPanel>(numberedPictures("jIcon_thumb_{}.png", fruitCount), thumbHome,
                                                  [this](Sprite& thumb, int number) { tapThumb(thumb, number); }));
    panelLayer->setPosition({-1500, 0});
    panelLayer->slideInAfter(0.8f);
    // Called separately for each thumb, so that each draws its own pause.
    for (Sprite* thumb : panelLayer->thumbs()) {
        thumb->run(thumbWiggle());
    }
}

void JuiceView::onTouchBegan(Vec2 touch) {
    panelLayer->tap(touch);
    // With something in hand, a second touch may still use the panel but cannot start a step.
    if (!toolHeld) {
        takeStep(touch);
    }
}

void JuiceView::takeStep(Vec2 touch) {
    if (juiceStep == Step::fruitDish && fruitDish->contains(touch)) {
        grabFruitDish();
    } else if ((juiceStep == Step::ice && iceDish->contains(touch)) ||
               (juiceStep == Step::pour && mixerJug->contains(touch))) {
        grab();
    } else if (juiceStep == Step::switchOn && mixerButton->contains(touch)) {
        switchOn();
    } else if (juiceStep == Step::switchOff && mixerButton->contains(touch)) {
        // The glass lives in a layer that moves, so the touch is shifted into that layer first.
        // With the layer still at {1500, 0}, a touch at {617, 288} becomes {-883, 288} and misses.
        switchOff();
    } else if (juiceStep == Step::strawOrServe && glass->contains(touch - glassLayer->position())) {
        serve();
    }
}

void JuiceView::onTouchMoved(Vec2 touch) {
    if (!toolHeld) {
        return;
    }
    // Moved first, so the object is under the finger when its target is tested.
    carry(touch);
    if (juiceStep == Step::fruitDish && mixerJug->contains(touch)) {
        tipFruit(touch);
    } else if (juiceStep == Step::ice && mixerJug->contains(touch)) {
        tipIce(touch);
    } else if (juiceStep == Step::pour && glass->contains(touch)) { // where the glass will stand, if it is still coming
        pour(touch);
    }
}

// What is let go under the exit popup stays held, and follows the next touch.
void JuiceView::onTouchEnded(Vec2 /*touch*/) {
    // The order of the two tests matters: with the gate closed the exchange is skipped, and
    // `toolHeld` stays true. Otherwise it is cleared here, and a touch that held nothing ends at
    // once.
    if (isGateClosed() || !std::exchange(toolHeld, false)) {
        return;
    }
    if (juiceStep == Step::fruitDish) {
        fruitDish->setPosition(fruitDishHome);
        dishFood->setPosition(fruitDishHome);
    } else if (juiceStep == Step::ice) {
        iceDish->setPosition(iceDishHome);
        // The ice is a sprite of its own, so it has to be put back with the dish and at the same
        // offset.
        iceSprite->setPosition(iceDishHome + iceAboveDish);
    } else if (juiceStep == Step::pour) {
        mixerJug->setPosition(jugHome);
    }
}

// Shared by the ice and the jug; which of them follows the finger is left to `juiceStep`.
void JuiceView::grab() {
    playEffect("tool_pick_up.mp3");
    hintLayer->HideHandHint();
    toolHeld = true;
}

void JuiceView::carry(Vec2 position) {
    const auto lift = [](Sprite* sprite, Vec2 to) {
        // Above the jug's z of 2, so a dish passes in front of the jug and not behind it.
        sprite->setZOrder(5);
        sprite->setPosition(to);
    };
    if (juiceStep == Step::fruitDish) {
        lift(fruitDish, position);
        lift(dishFood, position);
    } else if (juiceStep == Step::ice) {
        lift(iceDish, position);
        lift(iceSprite, position + iceAboveDish);
    } else if (juiceStep == Step::pour) {
        mixerJug->setPosition(position);
    }
}

void JuiceView::tapThumb(Sprite& thumb, int number) {
    playEffect("tool_pick_up.mp3");
    // The order bubble reacts to any thumb, at any step, which reminds the player what was asked
    // for.
    orderPopup->run(pulse(0.2f, 1.1f, 1));
    orderJuiceIcon->run(tapWiggle(10));
    thumb.run(tapWiggle(5));
    // A wrong fruit gets only the sound and the wiggles. Once the juice is poured, the same
    // numbers pick a straw instead.
    if (juiceStep == Step::chooseFruit && number == wantedFruit) {
        chooseFruit(thumb);
    } else if (juiceStep == Step::strawOrServe) {
        pickStraw(number);
    }
}

} // namespace pavilion

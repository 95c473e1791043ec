#include "levels/refreshments/JuiceView.h"

#include "levels/refreshments/Customer.h"

#include <utility>

namespace pavilion {
namespace {

constexpr std::size_t thumbsPerPage = 5;
constexpr int pageCount = 2;
constexpr std::array thumbHome = std::to_array<Vec2>(
    {{70, 788}, {70, 700}, {70, 612}, {70, 519}, {70, 425}, {70, 788}, {70, 701}, {70, 615}, {70, 519}});

Action tapWiggle(float degrees) { return rock(0.1f, degrees); }

Action thumbWiggle() { return forever(after(static_cast<float>(randomInt(1, 2)), rock(0.3f, 7))); }

} // namespace

JuiceView::JuiceView() : LevelScene({.panelZ = 10}) {
    bgSprite = addBackground("TV_bg.png");
    customerNo = randomCustomer();
    addCustomer(*this, customerNo);
    addSprite("TV_panel.png", {386, 157});
    orderPopup = addSprite("Jpop.png", {615, 826});
    wantedFruit = randomInt(1, fruitCount);
    addGlass();
    orderJuiceIcon = addSprite(fmt::format("jPopJuice_{}.png", wantedFruit), {615, 840});
    juiceStream = addSprite(fmt::format("jFallFromM_{}.png", wantedFruit), {608, 419}, {.visible = false});
    addMixer();
    addPanel();
}

void JuiceView::addGlass() {
    glassLayer = addLayer();
    glassLayer->setPosition({1500, 0});
    coaster = glassLayer->addSprite("jGlass_1.png", {623, 218});
    glass = glassLayer->addSprite("jGlass_2.png", {617, 288});
    glassLayer->addSprite("jGlass_3.png", {628, 290}, {.z = 2});
    glassLayer->addSprite("jGlass_4.png", {617, 289}, {.z = 2});
    juiceFill = glassLayer->addSprite(fmt::format("juice_{}.png", wantedFruit), {618, 208},
                                      {.z = 1, .scale = {1, 0}, .anchor = {0.5f, 0}});
    strawSprite = glassLayer->addSprite("JStrow_2.png", {670, 408});
}

void JuiceView::addMixer() {
    mixerBase = addSprite("JMixture.png", {396, 362});
    mixerButton = addSprite("JOffBtn.png", {375, 213});
    fruitDish = addSprite("juice_dish.png", fruitDishHome);
    dishFood = addSprite("JFoodInDish_9.png", fruitDishHome, {.visible = false});
    iceDish = addSprite("juice_dish.png", iceDishHome);
    iceSprite = addSprite("IceInPlate.png", iceDishHome + iceAboveDish);
    mixerJug = addSprite("JMixtureJug_1.png", jugHome, {.z = 2});
    jugLid = addSprite("JMixtureJug_top.png", lidHome, {.z = 1});
}

void JuiceView::addPanel() {
    panelLayer = addLayer();
    panelLayer->setPosition({-1500, 0});
    panelLayer->run(after(0.8f, slideIn(0.3f, panelShown)));
    panelLayer->addSprite("Tea_panel.png", {67, 589});
    arrows.back = panelLayer->addSprite("Tea_upBtn.png", {66, 883});
    arrows.forward = panelLayer->addSprite("Tea_DownBtn.png", {69, 310});
    arrows.showPage(panelPage, pageCount);
    for (std::size_t i = 0; i < panelThumbs.size(); ++i) {
        panelThumbs[i] = panelLayer->addSprite(fmt::format("jIcon_thumb_{}.png", i + 1), thumbHome[i],
                                               {.scale = i < thumbsPerPage ? 1.0f : 0.0f});
        panelThumbs[i]->run(thumbWiggle());
    }
}

// The layers are only ever moved, so a touch reaches their space by a subtraction.
void JuiceView::onTouchBegan(Vec2 touch) {
    const Vec2 panelPoint = touch - panelLayer->position();
    tapArrows(panelPoint);
    for (int number = 1; Sprite * thumb : panelThumbs) {
        if (thumb->contains(panelPoint)) {
            tapThumb(*thumb, number);
        }
        ++number;
    }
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
        switchOff();
    } else if (juiceStep == Step::strawOrServe && glass->contains(touch - glassLayer->position())) {
        serve();
    }
}

void JuiceView::onTouchMoved(Vec2 touch) {
    if (!toolHeld) {
        return;
    }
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
    if (isGateClosed() || !std::exchange(toolHeld, false)) {
        return;
    }
    if (juiceStep == Step::fruitDish) {
        fruitDish->setPosition(fruitDishHome);
        dishFood->setPosition(fruitDishHome);
    } else if (juiceStep == Step::ice) {
        iceDish->setPosition(iceDishHome);
        iceSprite->setPosition(iceDishHome + iceAboveDish);
    } else if (juiceStep == Step::pour) {
        mixerJug->setPosition(jugHome);
    }
}

void JuiceView::grab() {
    playEffect("tool_pick_up.mp3");
    hintLayer->HideHandHint();
    toolHeld = true;
}

void JuiceView::carry(Vec2 position) {
    const auto lift = [](Sprite* sprite, Vec2 to) {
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

void JuiceView::tapArrows(Vec2 panelPoint) {
    if (const int step = arrows.stepAt(panelPoint); step != 0 && !bgSprite->isBusy()) {
        playEffect("Button_Click.mp3");
        bgSprite->run(delay(0.3f));
        panelPage += step;
        scheduleOnce(&JuiceView::upDownClick, 0);
    }
}

void JuiceView::upDownClick() {
    arrows.showPage(panelPage, pageCount);
    for (std::size_t i = 0; i < panelThumbs.size(); ++i) {
        Sprite& thumb = *panelThumbs[i];
        thumb.setPosition(thumbHome[i]);
        thumb.setScale(0);
        thumb.setVisible(true);
        if (std::cmp_equal(i / thumbsPerPage, panelPage)) {
            thumb.run(easeBackOut(scaleTo(0.3f, 1)));
        } else {
            thumb.run(scaleTo(0.1f, 0)); // after uneven frames, its last pop may not quite be over
        }
    }
}

void JuiceView::tapThumb(Sprite& thumb, int number) {
    playEffect("tool_pick_up.mp3");
    orderPopup->run(pulse(0.2f, 1.1f, 1));
    orderJuiceIcon->run(tapWiggle(10));
    thumb.run(tapWiggle(5));
    if (juiceStep == Step::chooseFruit && number == wantedFruit) {
        chooseFruit(thumb);
    } else if (juiceStep == Step::strawOrServe) {
        pickStraw(number);
    }
}

} // namespace pavilion

/*
 * Plays the end of the juice level: the jug is emptied into the glass, a straw is put in, and the
 * glass goes to the customer. pour and serve set juiceStep first and then start parallel actions
 * that keep time by their delays alone; pickStraw leaves the step as it is.
 */
#include "levels/refreshments/JuiceView.h"

namespace pavilion {
namespace {

/// Where the glass's layer stands to put the straw in each customer's mouth.
constexpr std::array drinkPositions = std::to_array<Vec2>({{-300, 244}, {-320, 234}, {-320, 224}});

} // namespace

void JuiceView::pour(Vec2 droppedAt) {
    toolHeld = false;
    juiceStep = Step::strawOrServe;
    // The jug tips at 0.6 s and is upright again at 1.6 s. The stream shows and the glass fills in
    // that same second.
    mixerJug->run(sequence(delay(0.3f), moveTo(0.3f, {536, 553}), changePicture("JMixtureJug_2.png"),
                           playing("pour_juice.mp3"), delay(1), changePicture("JMixtureJug_1.png"),
                           moveTo(0.3f, droppedAt + awayToTheLeft)));
    juiceInJug->run(after(0.6f, hide())); // The stream's picture has the juice in the tipped jug.
    juiceStream->run(sequence(delay(0.6f), show(), delay(1), hide()));
    for (Sprite* part : {mixerBase, mixerButton}) {
        part->run(after(1.3f, slideIn(0.3f, {-1300, part->position().y})));
    }
    juiceFill->run(after(0.6f, scaleTo(1, 1)));
    stepBurst(glass->position(), 1.5f);
    glassLayer->run(after(2.8f, slideIn(0.3f, {-300, 0})));
    // The pictures are swapped at once, well before the panel slides back in at 3.3 s.
    panelLayer->offer(numberedPictures("jStrow_thumb_{}.png", strawCount));
    panelLayer->slideInAfter(3.3f);
}

void JuiceView::pickStraw(int number) {
    playEffect("GameComplete.mp3");
    stepBurst({396, 362}, 0.1f);
    strawSprite->setPicture(fmt::format("JStrow_{}.png", number));
    // The glass's position is relative to its layer, so the layer's offset has to be added.
    hintLayer->ShowRoundHint(0.1f, glassLayer->position() + glass->position());
}

void JuiceView::serve() {
    juiceStep = Step::served;
    orderPopup->setVisible(false);
    orderJuiceIcon->setVisible(false);
    coaster->setVisible(false);
    hintLayer->HideRoundHint();
    successBurst(canvasCentre, 1);
    inviteToLeave();

    // Customers count from 1, so customer 1 takes entry 0. The glass arrives at 1.2 s and leaves
    // at 2.7 s; the juice sinks between 1.5 s and 2.5 s.
    glassLayer->run(sequence(delay(0.5f), slideIn(0.7f, drinkPositions.at(customerNo - 1)),
                             call([this] { drinkSoundId = playEffect("waterDrink.mp3"); }), delay(1.5f),
                             call([this] { stopEffect(drinkSoundId); }), slideIn(0.3f, {1500, 244})));
    juiceFill->run(sequence(delay(1.5f), scaleTo(1, {1, 0.6f}), delay(0.5f), hide()));
    panelLayer->slideOutAfter(1.3f);
}

} // namespace pavilion

/*
 * Opens with a choice between tea and coffee, and adds the tea's own parts to the shared hot drink
 * scene. Coffee leaves for another scene; tea clears the choice away and, after a pause, brings in
 * the machine and the teapot. From there the overrides supply the tea packet and the final cup.
 */
#include "levels/refreshments/TeaView.h"

#include "levels/refreshments/Customer.h"

namespace pavilion {
namespace {

const HotDrink tea{
    .flavourHome = {643, 269},
    .smallCupTickSeconds = 0.2f,
    .cupPictures = "cupSet_{}_{}.png",
    .firstCupSet = 1,
    .cupParts = {{{431, 270}}, {{422, 288}}, {{422, 287}, 2}},
    .drinkInCup = "teaInCup.png",
    .sugarSpoonHome = {170, 292},
    .stirringPath = {{{489, 372}, {452, 389}, {479, 397}, {520, 369}, {489, 372}, {452, 389}, {479, 397}, {520, 369}}},
    .stirsBehindCupFront = true,
};

// Index into choiceButtons, where the tea comes first.
constexpr std::size_t coffeeButton = 1;

} // namespace

TeaView::TeaView() : HotDrinkScene(tea) {
    game.teaCharNo = randomCustomer();
    addCounter(game.teaCharNo);
    addChoice();
    addMachine();
    // The machine waits out of view until teaViewStart slides it in.
    machineLayer->setPosition(offToTheRight);
    flavourTool = addSprite("teaPacket_1.png", toolWaitingPos);
    addSmallCup();
    addTray();
    addPanel(numberedPictures("cup_thumb_{}.png", cupSetCount));
}

void TeaView::addChoice() {
    choiceLayer = addLayer({.z = 10});
    choiceButtons = {choiceLayer->addSprite("select_1.png", {192, 200}),
                     choiceLayer->addSprite("select_2.png", {556, 199})};
    // Each mark shares its button's index and position, so choose needs one index for both.
    for (std::size_t i = 0; i < choiceMarks.size(); ++i) {
        choiceMarks.at(i) = choiceLayer->addSprite("select.png", choiceButtons.at(i)->position(), {.visible = false});
    }
}

void TeaView::onTouchBegan(Vec2 touch) {
    if (const auto button = firstHit(choiceButtons, touch); button && isReady(*choiceLayer)) {
        choose(*button);
    }
    // The base class gets every touch, even one that has just made the choice.
    HotDrinkScene::onTouchBegan(touch);
}

void TeaView::choose(std::size_t button) {
    choiceLayer->setOpacity(opacityUsed);
    playEffect("Button_Click.mp3");
    choiceMarks.at(button)->setVisible(true);
    for (Sprite* sprite : {choiceButtons.at(button), choiceMarks.at(button)}) {
        sprite->run(sequence(easeBackIn(scaleTo(0.3f, 0.9f)), easeBackIn(scaleTo(0.3f, 1))));
    }
    if (button == coffeeButton) {
        goTo(SceneId::CoffeeView);
    } else {
        // Scaling in no time makes the choice vanish after 0.3 s, halfway through the 0.6 s
        // bounce. The machine is called at 0.8 s, when the view is clear.
        choiceLayer->run(after(0.3f, scaleTo(0, 0)));
        scheduleOnce(&TeaView::teaViewStart, 0.8f);
    }
}

void TeaView::teaViewStart() {
    machineLayer->run(slideAfter(0.3f, {0, 0}));
    bringTeapot(0.9f);
}

void TeaView::pourFlavour(Vec2 droppedAt) {
    // The opened packet stays for 2 s, and its first picture returns only after the end of the
    // pour.
    const Action pouring = sequence(changePicture("teaPacket_2.png"), delay(2), endOfPour(flavourStream),
                                    changePicture("teaPacket_1.png"));
    flavourTool->run(pourAt(packPourSpot, pouring, droppedAt));
}

void TeaView::chooseThumbnail(int number) {
    successBurst(canvasCentre, 1);
    inviteToLeave();
    stepBurst(cupSetParts.at(1)->position(), 0.1f); // The later request, so both bursts come at the cup.
    serveIn(number);
}

} // namespace pavilion

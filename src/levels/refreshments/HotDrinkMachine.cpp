/*
 * Runs the machine half of a hot drink, from the teapot's arrival to the filled small cup.
 * `machineStep` names the one thing that may be used next, and `toolOfStep` turns it into a sprite
 * for tapping and dragging. Dropping a tool on the machine starts its pour and moves the step on
 * at once, while delayed actions bring the next tool. After the flavour the switch is pressed on
 * and off, and the small cup then hands over to the tray.
 */
#include "levels/refreshments/HotDrinkScene.h"

namespace pavilion {
namespace {

constexpr Vec2 lidShut{328, 596};
constexpr Vec2 lidOpen{388, 596};
constexpr Vec2 teapotPourSpot{384, 724};
constexpr Vec2 smallCupSpot{327, 339};
constexpr Vec2 machineGone{-1643, 269};

/// From one tool's drop until the next one comes.
constexpr float nextToolWait = 2.8f;

} // namespace

// Called before the flavour and the small cup are added, since later sprites are drawn in front.
// The streams are members because the pouring actions refer to them later.
void HotDrinkScene::addMachine() {
    machineLayer = addLayer();
    machineBody = machineLayer->addSprite("Tea_machine.png", {338, 376});
    machineSwitch = machineLayer->addSprite("machine_off.png", {331, 504});
    machineLid = machineLayer->addSprite("machine_top.png", lidShut);

    teapot = addSprite("Teapot_1.png", {1643, 269});
    waterStream = PourStream(*this, {"water_3.png", {384, 830}, 0.1f});
    milkPack = addSprite("milk_pack_1.png", toolWaitingPos);
    milkStream = PourStream(*this, {"milk.png", {280, 695}, 0.2f});
    flavourStream = PourStream(*this, {"teaFall_1.png", {290, 673}, 0.3f, 20});
}

void HotDrinkScene::addSmallCup() {
    smallCup = addSprite("Scup_1.png", toolWaitingPos);
    smallCupStream = PourStream(*this, {"TeaFall.png", {327, 413}, drink.smallCupTickSeconds});
}

void HotDrinkScene::bringTeapot(float wait) {
    machineStep = MachineStep::water;
    teapot->run(slideAfter(wait, toolRestPos));
}

// Null while waiting, at the two switch steps and when done; callers rely on this to ignore
// touches then.
Sprite* HotDrinkScene::toolOfStep() const {
    switch (machineStep) {
    case MachineStep::water: return teapot;
    case MachineStep::milk: return milkPack;
    case MachineStep::flavour: return flavourTool;
    case MachineStep::smallCup: return smallCup;
    default: return nullptr;
    }
}

void HotDrinkScene::tapMachine(Vec2 touch) {
    if (machineStep == MachineStep::switchOn || machineStep == MachineStep::switchOff) {
        // `toolHeld` is also set by switching on, so the switch answers again only once that touch
        // has ended.
        if (!toolHeld && machineSwitch->contains(touch)) {
            pressSwitch();
        }
    } else if (const Sprite* tool = toolOfStep(); tool && take(*tool, touch)) {
        // The lid opens for the teapot and stays open for the milk and the flavour, until
        // `closeLid`.
        if (tool == teapot) {
            machineLid->run(after(0.3f, moveTo(0.3f, lidOpen)));
        } else if (tool == flavourTool) {
            onFlavourTaken();
        }
    }
}

void HotDrinkScene::dragToMachine(Vec2 touch) {
    Sprite* tool = toolOfStep();
    // Happens when the finger that pressed the switch slides: it counts as holding, but there is
    // nothing to drag.
    if (!tool) {
        return;
    }
    tool->setPosition(touch);
    if (tool == flavourTool) {
        onFlavourCarried();
    }
    if (!machineBody->contains(touch)) {
        return;
    }
    // Cleared before the pour starts. Otherwise further moves would drag the next step's tool, and
    // lifting the finger would send that tool to its resting place.
    toolHeld = false;
    if (tool == teapot) {
        pourWater(touch);
    } else if (tool == milkPack) {
        pourMilk(touch);
    } else if (tool == flavourTool) {
        // The subclass only animates its tool; the stream, the lid and the next step are handled
        // here for both drinks.
        pourFlavour(touch);
        flavourStream.start();
        closeLid();
    } else {
        fillSmallCup();
    }
}

// Returns a tool let go short of the machine. A tool that was dropped on it never gets here,
// because `toolHeld` is already false.
void HotDrinkScene::releaseAtMachine() {
    switch (machineStep) {
    case MachineStep::water:
    case MachineStep::milk: toolOfStep()->setPosition(toolRestPos); break;
    case MachineStep::flavour: flavourTool->setPosition(drink.flavourHome); break;
    default: break; // The small cup stays where it is put down.
    }
}

// The lambda holds a reference to the stream and runs seconds later, so pass a member, never a
// local or a temporary.
Action HotDrinkScene::endOfPour(const PourStream& stream) {
    return call([this, &stream] {
        stream.hide();
        stepBurst(machineBody->position(), 0.1f);
    });
}

void HotDrinkScene::pourWater(Vec2 droppedAt) {
    const Action pouring = sequence(changePicture("Teapot_2.png"), playing("pouring_water.mp3"), delay(2),
                                    endOfPour(waterStream), changePicture("Teapot_1.png"));
    // The teapot arrives after 0.6 seconds, pours until 2.6 and is gone by 3.1, just when the
    // milk, which sets out at 2.8, has slid in.
    teapot->run(pourAt(teapotPourSpot, pouring, droppedAt));
    waterStream.start();
    // Moved on before the animation ends, so the teapot cannot be picked up again on its way out.
    machineStep = MachineStep::milk;
    milkPack->run(slideAfter(nextToolWait, toolRestPos));
}

void HotDrinkScene::pourMilk(Vec2 droppedAt) {
    const Action pouring = sequence(changePicture("milk_pack_2.png"), playing("milk_pour.mp3"), delay(2.5f),
                                    endOfPour(milkStream), call(stopAllEffects), changePicture("milk_pack_1.png"));
    milkPack->run(pourAt(packPourSpot, pouring, droppedAt));
    milkStream.start();
    machineStep = MachineStep::flavour;
    bringFlavour(nextToolWait);
}

void HotDrinkScene::closeLid() {
    machineStep = MachineStep::switchOn;
    // The wait outlasts the flavour's pour: the coffee spoon, for one, is done after about 2.1
    // seconds.
    machineLid->run(after(2.5f, moveTo(0.3f, lidShut)));
    hintLayer->ShowRoundHint(3, machineSwitch->position());
}

void HotDrinkScene::pressSwitch() {
    playEffect("mixer_turn_on_off.mp3");
    hintLayer->HideRoundHint();
    if (machineStep == MachineStep::switchOn) {
        // No tool or switch responds during this second; `finishBrewing` then allows switching
        // off.
        machineStep = MachineStep::waiting;
        toolHeld = true;
        machineSwitch->setPicture("machine_on.png");
        hintLayer->ShowRoundHint(1, machineSwitch->position());
        scheduleOnce(&HotDrinkScene::finishBrewing, 1);
    } else {
        machineSwitch->setPicture("machine_off.png");
        // One timer, however often it is pressed: a second would call back a cup that has been used.
        scheduleOnce(&HotDrinkScene::bringSmallCup, 1);
    }
}

void HotDrinkScene::bringSmallCup() {
    machineStep = MachineStep::smallCup;
    smallCup->run(slideIn(0.3f, toolRestPos));
}

void HotDrinkScene::fillSmallCup() {
    // Two actions run side by side on the cup. This one has it in place after 0.3 seconds, and the
    // one below waits 0.6 before showing it filling.
    smallCup->run(sequence(delay(0.1f), moveTo(0.2f, smallCupSpot), playing("pouring_water.mp3")));
    smallCupStream.start();
    smallCup->run(sequence(delay(0.6f), animate({"Scup_2.png", "Scup_3.png", "Scup_4.png", "Scup_5.png"}, 0.3f),
                           delay(1), hide(), endOfPour(smallCupStream)));
    machineStep = MachineStep::done;
    for (Sprite* part : {machineBody, machineSwitch, machineLid}) {
        // The cup and its stream are hidden before the machine leaves, and the tray waits 3.5
        // seconds, until the slide is over.
        part->run(slideAfter(3, machineGone));
    }
    bringTray();
}

} // namespace pavilion

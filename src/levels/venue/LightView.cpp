/*
 * Drives the floodlight tower through three throws of one switch, with two flags deciding whether
 * a throw leads to the blackout, the spark or the end. LightsOff() makes the fuse box ready, and
 * offerSwitchAgain() readies the switch for another throw. The spark leads to CrackLight(), which
 * breaks six lamps and slides in the spare bulbs; fitting the last one readies the switch again.
 * The finger's load is kept in `isDriverHeld`, `heldWire` or `heldBulb`, and moves and releases
 * test them in that order.
 */
#include "levels/venue/LightView.h"

#include <algorithm>
#include <utility>

namespace pavilion {
namespace {

constexpr Vec2 switchDown{387, 56};
constexpr Vec2 switchUp{387, 115};
constexpr Vec2 fuseBoxSpot{389, 335};

constexpr std::array<float, 3> lampRows{811, 679, 569};
constexpr std::array<float, 6> lampColumns{100, 214, 327, 441, 555, 668};
constexpr std::array<Vec2, 6> bulbSlots{{{69, 396}, {161, 396}, {250, 396}, {66, 296}, {161, 296}, {250, 296}}};

/// The tag of a lamp that waits for a bulb.
constexpr int crackedMark = 2;

struct WeakLamp {
    std::size_t number; ///< From 1, in reading order.
    Vec2 arrowSpot;
};

// Sized by the bulb slots, so there is one spare for each lamp that cracks. dropBulb() relies on
// that to know when the repair is complete.
constexpr std::array<WeakLamp, bulbSlots.size()> weakLamps{
    {{3, {329, 922}}, {8, {212, 798}}, {10, {439, 798}}, {15, {326, 662}}, {17, {551, 667}}, {18, {670, 665}}}};

} // namespace

LightView::LightView() {
    addBackground("LightView_Bg.png");
    CreateObject();
    CreateLayer();
    firstSwitchArrow = HintArrow::addUpright(*this, {389, 140});
    secondSwitchArrow = HintArrow::addUpright(*this, {386, 145});
    lastSwitchArrow = HintArrow::addUpright(*this, {390, 152});
    fuseBoxArrow = HintArrow::addUpright(*this, {387, 455});
    coverArrow = HintArrow::addUpright(*this, {373, 624});
    // The other arrows wait for their own step.
    firstSwitchArrow->setVisible(true);
}

void LightView::CreateObject() {
    beams = addSprite("LR_Beams.png", canvasCentre, {.scale = 4, .visible = false});
    beams->setBlendFunc({BlendFactor::one, BlendFactor::one}); // Added light brightens; laid over, it would be fog.
    addSprite("LR_Stand.png", {387, 496});
    addSprite("LR_OnOffBoard.png", {399, 86});
    lightSwitch = addSprite("LR_Switch.png", switchDown);
    smoke = addParticles("smoke2.plist", fuseBoxSpot);
    smoke->setDuration(2);
    // Stopped at once, so no smoke shows until LightsOff() restarts it for its 2 s.
    smoke->stop();
    // Starting as used keeps the box from answering touches until LightsOff() makes it ready.
    fuseBox = addSprite("LR_Box.png", fuseBoxSpot, {.opacity = opacityUsed});
    addLamps();
    sparkFlash = addSprite("LR_Electricity1.png", {338, 736}, {.opacity = 0});
    spareBox = addSprite("LR_box1.png", {-355, 347});
    for (const Vec2 slot : bulbSlots) {
        spareBulbs.push_back({addSprite("LR_Light.png", {-369, 396}), slot});
    }
}

void LightView::addLamps() {
    for (const float y : lampRows) {
        for (const float x : lampColumns) {
            lamps.push_back({addSprite("LR_Light.png", {x, y})});
        }
    }
    for (const auto& [number, arrowSpot] : weakLamps) {
        // Lamps are stored row by row, so number 8 is index 7 = 1 * 6 + 1: second row, second
        // column, at {214, 679}.
        lamps[number - 1].arrow = HintArrow::addUpright(*this, arrowSpot);
    }
}

void LightView::onTouchBegan(Vec2 touch) {
    // The first match wins. The popup counts as open only at a scale of exactly 1; at any other
    // scale a touch passes on to the bulbs, and those can be taken only after the lamps have
    // cracked.
    if (isReadyAt(*lightSwitch, touch)) {
        switchOn();
    } else if (isReadyAt(*fuseBox, touch)) {
        openFuseBox();
    } else if (fuseBoxPopup->scale().x == 1) {
        touchFuseBox(touch);
    } else if (isLightCracked) {
        takeBulb(touch);
    }
}

void LightView::onTouchMoved(Vec2 touch) {
    if (isDriverHeld) {
        screwdriver->setPosition(touch);
    } else if (heldWire) {
        heldWire->spark->setPosition(touch);
    } else if (heldBulb) {
        heldBulb->sprite->setPosition(touch);
    }
}

// What is let go under the exit popup stays held, and the next touch carries it on.
void LightView::onTouchEnded(Vec2 /*touch*/) {
    if (isGateClosed()) {
        return;
    }
    // Reads and clears the flag in one step, so the driver is already out of the hand when
    // dropDriver() runs.
    if (std::exchange(isDriverHeld, false)) {
        dropDriver();
    } else if (heldWire) {
        dropSpark(*heldWire);
    } else if (heldBulb) {
        dropBulb(*std::exchange(heldBulb, nullptr));
    }
}

// The switch can be thrown before its arrow has appeared, so the arrow is dismissed and not merely hidden.
void LightView::switchOn() {
    playEffect("on_off_switch_light.mp3");
    // Marking the switch used locks it while the timed step plays, or a second touch could start
    // the next stage early.
    throwSwitch(switchUp, opacityUsed);
    setLit(true);
    // The first throw sets `isLightTested`, the second sets `sparkDone`, and the third finds both
    // set and ends the level.
    if (!isLightTested) {
        isLightTested = true;
        firstSwitchArrow->dismiss();
        scheduleOnce(&LightView::LightsOff, 2);
    } else if (!sparkDone) {
        sparkDone = true;
        secondSwitchArrow->dismiss();
        scheduleOnce(&LightView::SparkAction, 2);
    } else {
        lastSwitchArrow->dismiss();
        sceneSuccessBurst();
        inviteToLeave();
    }
}

void LightView::throwSwitch(Vec2 position, int opacity) {
    lightSwitch->setOpacity(opacity);
    lightSwitch->run(easeElasticOut(moveTo(0.5f, position), 0.5f));
}

void LightView::setLit(bool isLit) {
    beams->setVisible(isLit);
    for (const Lamp& lamp : lamps) {
        lamp.sprite->setPicture(isLit ? "LR_LightOn.png" : "LR_Light.png");
    }
}

void LightView::LightsOff() {
    fuseBoxArrow->run(after(0.5f, show()));
    // The switch is still marked used at this point, so the way on leads through the fuse box.
    fuseBox->setOpacity(opacityReady);
    smoke->restart();
    setLit(false);
}

void LightView::offerSwitchAgain() {
    // The switch itself is ready at once; only its arrow waits the 2 s.
    secondSwitchArrow->run(after(2, show()));
    throwSwitch(switchDown, opacityReady);
}

void LightView::SparkAction() {
    playEffect("light_spark.mp3");
    const std::string first = "LR_Electricity1.png";
    const std::string second = "LR_Electricity2.png";
    sparkFlash->run(sequence(fadeIn(0.2f), animate({first, second, first, second, first}, 0.3f), fadeOut(0.5f)));
    // Timed separately from the flash, so changing the flash's length does not move the moment the
    // lamps crack.
    scheduleOnce(&LightView::CrackLight, 1.5f);
}

void LightView::CrackLight() {
    isLightCracked = true;
    // The switch goes down but stays used, and cannot be thrown until dropBulb() has counted the
    // last bulb.
    throwSwitch(switchDown, opacityUsed);
    // This repaints all the lamps, so it must come before the broken pictures are set, or it would
    // cover them.
    setLit(false);
    for (const WeakLamp& weak : weakLamps) {
        const auto& [sprite, arrow] = lamps[weak.number - 1];
        sprite->setPicture("LR_Light_Broken.png");
        // dropBulb() goes by this tag, not by the picture, to find lamps that accept a bulb.
        sprite->setTag(crackedMark);
        // Other lamps have a null arrow; addLamps() gave these one from the same table, so no test
        // is needed.
        arrow->run(after(0.5f, show()));
    }
    spareBox->run(moveTo(0.5f, {155, 347}));
    for (const auto& [sprite, slot] : spareBulbs) {
        sprite->run(moveTo(0.5f, slot));
    }
}

void LightView::takeBulb(Vec2 touch) {
    const auto bulb = std::ranges::find_if(spareBulbs, [touch](const Bulb& b) { return b.sprite->contains(touch); });
    if (bulb != spareBulbs.end()) {
        // One that the exit popup kept in the hand is let go of first, or it would hide the lamp it lies on.
        if (heldBulb != nullptr && heldBulb != &*bulb) {
            dropBulb(*heldBulb);
        }
        // A bulb still gliding to its slot would otherwise be pulled away from the finger.
        bulb->sprite->stopActions();
        heldBulb = &*bulb;
    }
}

void LightView::dropBulb(const Bulb& bulb) {
    // If the bulb overlaps two cracked lamps, the first in reading order gets it.
    const auto lamp = std::ranges::find_if(
        lamps, [&bulb](const Lamp& l) { return l.sprite->tag() == crackedMark && l.sprite->meets(*bulb.sprite); });
    if (lamp == lamps.end()) {
        bulb.sprite->setZOrder(10);
        bulb.sprite->run(moveTo(0.3f, bulb.slot));
        return;
    }
    lamp->arrow->run(after(0.5f, hide()));
    // Takes the lamp out of later searches, so a second bulb cannot be spent on it and the count
    // stays at one per lamp.
    lamp->sprite->setTag(0);
    lamp->sprite->setPicture("LR_Light.png");
    // The lamp's own sprite now shows the whole bulb, so the carried one shrinks out of sight.
    bulb.sprite->setScale(0);
    // The sixth bulb brings the count to 6, which frees the switch for its last throw and sends
    // the empty box off to the left.
    if (++bulbCount == spareBulbs.size()) {
        lightSwitch->setOpacity(opacityReady);
        lastSwitchArrow->run(after(0.5f, show()));
        spareBox->run(moveBy(0.5f, {-1000, 0}));
    }
}

} // namespace pavilion

/*
 * Runs the eight steps of the leg treatment on top of TreatmentScene. pick() prepares what a tool
 * needs, such as the thorn plate or the antiseptic bottle, and work() moves the tool with the
 * finger and calls its step. Steps keep their progress in the opacity of their sprites, and the
 * first seven end by unlocking the next tool. The scanner has none to unlock: it turns touches off
 * and leads on to the knee scene.
 */
#include "levels/surgery/LegSurgery.h"

#include "levels/common/LevelMotions.h"

namespace pavilion {
namespace {

// Tool numbers count from 1, so arrays are read at the number minus one: antiseptic is 4 and its
// home is toolHomes[3], (180, 137).
enum Tool : std::uint8_t { ice = 1, syringe, tweezers, antiseptic, ointment, bandage, lightPen, scanner };

constexpr std::array<Vec2, 8> toolHomes{
    {{148, 98}, {386, 107}, {626, 104}, {180, 137}, {403, 106}, {636, 112}, {265, 102}, {579, 113}}};

constexpr TreatmentScene::Design legDesign{
    .background = "LegSurgery_Bg.png",
    .limb = {"LegSurgery_Leg.png", {383, 536}},
    .panel = {"LegSurgery_Panel.png", {383, 119}},
    .toolHomes = toolHomes,
    .toolPictures = "LS_Tool{}.png",
    .inUsePictures = "LS_UseTool{}.png",
    .hintPictures = "LS_Hint{}.png",
    .plucking = {"LS_PluckerPlate.png", "LS_Thorns{}.png", "LS_UseTool3_Thorn{}.png", "LS_UseTool3_2.png"},
    .opacityDone = 150,
};

constexpr Rect injectionSite{544, 444, 31, 38};
constexpr std::array<Vec2, 3> thornSpots{{{210, 605}, {533, 495}, {492, 382}}};
constexpr std::array<Vec2, 4> mudSpots{{{259, 677}, {258, 498}, {535, 700}, {527, 438}}};
constexpr Vec2 cottonSpot{344, 279};

constexpr std::array<Vec2, 2> woundSpots{{{547, 300}, {259, 345}}};
constexpr std::array<Vec2, 2> ointmentSpots{{{543, 297}, {254, 343}}};
constexpr std::array<TreatmentScene::Stroke, 2> tubeStrokes{{{{625, 363}, {617, 303}}, {{331, 435}, {325, 329}}}};

// The path of the bandage roll across one wound.
struct Winding {
    Vec2 from;
    Vec2 to;
};

constexpr Vec2 bandageEnd{-20, -20};
constexpr std::array<Vec2, 2> bandageSpots{{{519, 322}, {250, 346}}};
// In the same order as bandageSpots, since one index is used for both.
constexpr std::array<Winding, 2> windings{{{{424, 300}, {618, 300}}, {{151, 329}, {356, 329}}}};

} // namespace

LegSurgery::LegSurgery() : TreatmentScene(legDesign) {
    iceInjury = addSprite("LS_IceInjury.png", {581, 610});
    pluckPieces = addNumbered("LS_Thorns{}.png", thornSpots);
    antisepticSpots = addNumbered("LS_SavlonInjury{}.png", mudSpots);
    addNumbered("LS_TubeInjury{}.png", woundSpots);
    tubeDots = addNumbered("LS_TubeDot{}.png", ointmentSpots, {.opacity = 0});
    bandageSprites = addNumbered("LS_UseBandage{}.png", bandageSpots, {.opacity = 0});
    // Its opacity tells the last two steps apart: at 0 the skin is uncut, when ready it can be
    // scanned, and opacityUsed means the scan has begun.
    scratchSprite = addSprite("LS_Scratch.png", {601, 597}, {.opacity = 0});
    bottleSprite = addSprite("LS_UseToolBottle.png", toolHomes[antiseptic - 1], {.scale = 0});
    pourCopy = addSprite("LS_UseTool4_2.png", toolHomes[antiseptic - 1], {.scale = 0});
}

void LegSurgery::pick(int number) {
    TreatmentScene::pick(number);
    if (number == tweezers) {
        // The bottle is ready only until its first use, because pouring sets it to opacityUsed.
        // Later picks go straight to the cotton.
        pluckPlate->slideTo(PluckPlate::workingSpot, 0.2f);
    } else if (number == antiseptic && isReady(*bottleSprite)) {
        pourAntiseptic();
    }
}

void LegSurgery::work(Vec2 touch) {
    tool().setPosition(touch);
    switch (static_cast<Tool>(selectedTool)) {
    case ice: coolBump(); break;
    case syringe: inject(); break;
    case tweezers: pluckThorns(touch); break;
    case antiseptic: cleanSpots(touch); break;
    case ointment: anointWounds(touch); break;
    case bandage: bandageWounds(touch); break;
    case lightPen: cut(); break;
    case scanner: scanKnee(); break;
    }
}

void LegSurgery::coolBump() {
    if (tool().meets(*iceInjury) && rubAway(*iceInjury)) {
        stepUnlock();
        touchEnd();
    }
}

void LegSurgery::inject() {
    if (!tool().meets(injectionSite)) {
        return;
    }
    stepBurst({injectionSite.x, injectionSite.y}, 1);
    tool().run(sequence(moveTo(0.3f, {617, 403}), playing("injection.mp3")));
    // A separate run, not part of the sequence above, so the frames do not wait for the syringe to
    // arrive.
    tool().run(animate({"LS_UseTool2_2.png", "LS_UseTool2_3.png", "LS_UseTool2_4.png", "LS_UseTool2_5.png"}, 0.3f));
    stepUnlock(1);
    takeOver(1, 1);
}

void LegSurgery::pluckThorns(Vec2 touch) {
    if (pluck(touch, pluckPieces)) {
        stepUnlock(PluckPlate::carrySeconds);
    }
}

void LegSurgery::pourAntiseptic() {
    // Drags must not move the hidden cotton while the bottle pours. The call at the end of the
    // sequence gives it back to the finger after 1.7 s.
    toolActive = false;
    tool().setVisible(false);
    tool().setPosition(cottonSpot);
    tool().run(sequence(delay(1.7f), show(), call([this] { toolActive = true; })));

    const Action leave = after(1, fadeAway(0.3f));
    bottleSprite->setOpacity(opacityUsed);
    bottleSprite->setScale(1);
    bottleSprite->run(sequence(moveTo(0.5f, {416, 356}), rotateTo(0.3f, -90), leave));
    pourCopy->setScale(1);
    pourCopy->run(sequence(moveTo(0.5f, cottonSpot), changePicture("LS_UseTool4.png"), leave));
}

void LegSurgery::cleanSpots(Vec2 touch) {
    for (Sprite* spot : antisepticSpots) {
        // The finger itself must be on the spot here; the cotton's picture is not tested.
        if (spot->contains(touch)) {
            rubAway(*spot);
        }
    }
    if (areGone(antisepticSpots)) {
        stepUnlock();
        touchEnd();
    }
}

void LegSurgery::anointWounds(Vec2 touch) {
    if (anoint(touch, tubeDots, tubeStrokes, 1.6f)) {
        stepUnlock(ointmentSeconds);
    }
}

void LegSurgery::bandageWounds(Vec2 touch) {
    // A bandage at opacity 0 marks a wound that is still bare.
    const auto bare = probe(touch + bandageEnd, bandageSprites, 0);
    if (!bare) {
        return;
    }
    Sprite& wrapping = *bandageSprites[*bare];
    // Opacity 1 can hardly be seen but is no longer 0, so the wound counts as taken during the 0.3
    // s before the fade starts. The check for remaining bare wounds below relies on it too.
    wrapping.setOpacity(1);
    wrapping.run(after(0.3f, fadeIn(0.4f)));
    stepBurst(wrapping.position(), 0.7f);
    const auto [from, to] = windings.at(*bare);
    // The roll takes 0.3 s to reach the wound and 0.4 s to cross it, while the wrapping fades in
    // over the same 0.4 s. The burst follows at 0.7 s.
    tool().run(sequence(moveTo(0.3f, from), moveTo(0.4f, to)));
    if (noneHasOpacity(bandageSprites, 0)) {
        stepUnlock(1);
    }
    takeOver(1, 1.3f);
}

void LegSurgery::cut() {
    // The pen works only while the scratch is fully transparent, so a finished cut is not made
    // again.
    if (scratchSprite->opacity() != 0 || !tool().meets(*scratchSprite)) {
        return;
    }
    stepBurst(scratchSprite->position(), 1.1f);
    playEffect("cutskin.mp3");
    // The move to the skin and the cut add up to 1.1 s, matching the scratch's fade, the burst and
    // the time the tool is taken over.
    tool().run(sequence(moveTo(0.3f, {636, 546}), moveTo(0.8f, {635, 497})));
    scratchSprite->run(after(0.3f, fadeIn(0.8f)));
    stepUnlock(1);
    takeOver(1.1f, 1.1f);
}

void LegSurgery::scanKnee() {
    if (!isReady(*scratchSprite) || !tool().meets(*scratchSprite)) {
        return;
    }
    toolActive = false;
    // No longer ready, so a second scan cannot start before the scene changes.
    scratchSprite->setOpacity(opacityUsed);
    tool().run(sequence(moveTo(0.5f, {562, 162}), repeat(2, pulse(0.2f, 1.1f, 1))));
    scheduleOnce(&LegSurgery::redirToKnee, 1.3f);
    TouchOff();
}

void LegSurgery::redirToKnee() {
    TouchOff();
    goTo(SceneId::KneePopup);
}

} // namespace pavilion

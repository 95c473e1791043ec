/*
 * Runs the knee's five steps on top of TreatmentScene. A press lets the base class pick a tool and
 * then looks for a bone plate; each drag goes through work() to the step of the selected tool.
 * Opacity records what is left to do: a germ or slot counts as open while it is at opacityReady,
 * and the step ends when none of its kind is. Finishing a step unlocks the next tool, and filling
 * the cracks invites the player to leave.
 */
#include "levels/surgery/KneePopup.h"

#include "levels/common/LevelMotions.h"

namespace pavilion {
namespace {

// The numbers count from 1 and are what pick() receives. A plain enum lets them be compared with
// its int.
enum Tool : std::uint8_t { net = 1, brush, tweezers, plateTray, bonePaste };

constexpr std::array<Vec2, 5> toolHomes{{{150, 101}, {374, 134}, {574, 113}, {281, 102}, {550, 101}}};

constexpr TreatmentScene::Design kneeDesign{
    .background = "LS_KneeBG.png",
    .limb = {"LS_Knee.png", {398, 606}},
    .panel = {"KneeView_Panel.png", {385, 90}},
    .toolHomes = toolHomes,
    .toolPictures = "Knee_Tool{}.png",
    .inUsePictures = "Knee_UseTool{}.png",
    .hintPictures = "KneeHint{}.png",
    .plucking = {"LS_PluckerPlate.png", "LS_Thorns{}.png", "Knee_UseTool3_Thorn{}.png", "Knee_UseTool3_2.png"},
    .opacityDone = 100,
};

// Added to the touch to find the hoop: a finger at (273, 292) reaches the germ at (413, 642).
constexpr Vec2 netHoop{140, 350};
constexpr std::array<TreatmentScene::Piece, 10> germs{{
    {"Knee_Germs3.png", {413, 642}},
    {"Knee_Germs3.png", {368, 403}},
    {"Knee_Germs3.png", {460, 510}},
    {"Knee_Germs4.png", {440, 811}},
    {"Knee_Germs4.png", {312, 627}},
    {"Knee_Germs4.png", {287, 458}},
    {"Knee_Germs2.png", {562, 528}},
    {"Knee_Germs2.png", {493, 639}},
    {"Knee_Germs1.png", {480, 412}},
    {"Knee_Germs1.png", {368, 516}},
}};

constexpr Vec2 brushHead{0, 100};
constexpr std::array<Vec2, 2> rashSpots{{{329, 571}, {473, 576}}};
constexpr std::array<Vec2, 2> thornSpots{{{360, 776}, {441, 367}}};

// Plates and slots are paired by index, so plate 0 fits only slot 0.
constexpr std::array<Vec2, 2> boneHomes{{{310, 112}, {242, 109}}};
constexpr std::array<Vec2, 2> slotSpots{{{392, 577}, {514, 518}}};

constexpr std::array<Vec2, 2> crackSpots{{{388, 866}, {419, 286}}};
constexpr std::array<Vec2, 2> pasteSpots{{{391, 862}, {422, 275}}};
constexpr std::array<TreatmentScene::Stroke, 2> tubeStrokes{{{{470, 860}, {468, 786}}, {{504, 272}, {505, 207}}}};

/// How long a germ takes to vanish, or a plate to settle. The sparkle waits for it.
constexpr float settleSeconds = 0.4f;

} // namespace

KneePopup::KneePopup() : TreatmentScene(kneeDesign) {
    // The plates stay locked until the last thorn is out, when pluckThorns() fades them in.
    bonePlates = addNumbered("Knee_PlateBone{}.png", boneHomes, {.z = toolZ, .opacity = opacityLocked});
    for (Sprite* plate : bonePlates) {
        putOnPage(*plate, 1);
    }
    // Nothing changes the cracks later, so they are not kept. The paste laid over them starts
    // transparent.
    addNumbered("Knee_Crack{}.png", crackSpots);
    rashSprites = addNumbered("Knee_Rashes{}.png", rashSpots);
    pluckPieces = addNumbered("Knee_Thorn{}.png", thornSpots);
    boneSlots = addNumbered("Knee_BonePlates{}.png", slotSpots);
    tubeSpots = addNumbered("Knee_Tube{}.png", pasteSpots, {.opacity = 0});
    for (const auto& [picture, spot] : germs) {
        germSprites.push_back(addSprite(picture, spot));
    }
}

void KneePopup::onTouchBegan(Vec2 touch) {
    // The base class goes first, so a plate found under the touch replaces whatever tool it
    // selected.
    TreatmentScene::onTouchBegan(touch);
    for (std::size_t i = 0; i < bonePlates.size(); ++i) {
        if (canPick(*bonePlates[i], touch)) {
            playEffect("tool_pick_up.mp3");
            selectedTool = plateTray;
            selectedBone = i;
            toolActive = true;
            return;
        }
    }
}

void KneePopup::pick(int number) {
    // The tray stays where it is: its plates are what is dragged.
    if (number != plateTray) {
        TreatmentScene::pick(number);
    }
    if (number == tweezers) {
        pluckPlate->slideTo(PluckPlate::workingSpot, 0.2f);
    }
}

// While the tray is selected the chosen plate follows the finger; otherwise the tool itself does.
void KneePopup::work(Vec2 touch) {
    (selectedTool == plateTray ? *bonePlates[selectedBone] : tool()).setPosition(touch);
    switch (static_cast<Tool>(selectedTool)) {
    case net: catchGerms(touch); break;
    case brush: brushRashes(touch); break;
    case tweezers: pluckThorns(touch); break;
    case plateTray: fitBonePlate(); break;
    case bonePaste: fillCracks(touch); break;
    }
}

void KneePopup::touchEnd() {
    TreatmentScene::touchEnd();
    // Both plates are checked, not just the one dragged. One already at home simply moves to where
    // it is.
    for (std::size_t i = 0; i < bonePlates.size(); ++i) {
        // One that is settling into its slot must not be pulled back.
        if (isReady(*boneSlots[i])) {
            bonePlates[i]->run(moveTo(0.3f, boneHomes.at(i)));
        }
    }
}

void KneePopup::catchGerms(Vec2 touch) {
    const auto caught = probe(touch + netHoop, germSprites, opacityReady);
    if (!caught) {
        return;
    }
    Sprite& germ = *germSprites[*caught];
    // Marked at once, though it takes 0.4 s to shrink, so that the next move cannot catch the same
    // germ again. It must also come before settle(), which would otherwise still count this germ
    // as open.
    germ.setOpacity(opacityUsed);
    germ.run(easeBackIn(scaleTo(settleSeconds, 0)));
    settle(germ, germSprites);
}

void KneePopup::brushRashes(Vec2 touch) {
    sensorDot->setPosition(touch + brushHead);
    for (Sprite* rash : rashSprites) {
        if (rash->meets(*sensorDot)) {
            rubAway(*rash, settleSeconds);
        }
    }
    // Checked on every move, since a single stroke may finish one rash or both.
    if (areGone(rashSprites)) {
        stepUnlock();
        touchEnd();
    }
}

void KneePopup::pluckThorns(Vec2 touch) {
    if (pluck(touch, pluckPieces)) {
        // The tray and its plates wait until the tweezers have carried the last thorn away.
        stepUnlock(PluckPlate::carrySeconds);
        for (Sprite* plate : bonePlates) {
            plate->run(after(PluckPlate::carrySeconds, fadeIn(0.3f)));
        }
    }
}

void KneePopup::fitBonePlate() {
    Sprite& plate = *bonePlates[selectedBone];
    Sprite& slot = *boneSlots[selectedBone];
    // A slot that is already taken is refused, and so is a plate that has not reached its own
    // slot.
    if (!isReady(slot) || !plate.meets(slot)) {
        return;
    }
    // From here touchEnd() leaves the plate alone, so letting go while it settles does not send it
    // back to the tray.
    slot.setOpacity(opacityUsed);
    plate.run(sequence(moveTo(settleSeconds, slot.position()), fadeAway(0)));
    slot.run(after(settleSeconds, scaleTo(0, 0)));
    settle(slot, boneSlots);
}

void KneePopup::settle(const Sprite& target, const Sprites& ofItsKind) {
    stepBurst(target.position(), settleSeconds);
    if (noneHasOpacity(ofItsKind, opacityReady)) {
        stepUnlock(settleSeconds);
        // Delayed so that the last germ or plate can finish moving. After the last slot none is
        // ready, so touchEnd() pulls no plate back.
        scheduleOnce(&KneePopup::touchEnd, settleSeconds);
    }
}

void KneePopup::fillCracks(Vec2 touch) {
    if (anoint(touch, tubeSpots, tubeStrokes, 1.9f)) {
        successBurst(canvasCentre, ointmentSeconds);
        inviteToLeave();
        stepUnlock(ointmentSeconds);
    }
}

} // namespace pavilion

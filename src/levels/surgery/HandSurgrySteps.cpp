/*
 * Carries out the eight treatment steps. On each drag work() calls the step of the selected tool,
 * which does nothing until the tool touches its target. A hit takes the tool off the finger,
 * starts the animations and, where there are several targets, counts them. When the step is
 * complete its hint goes, a burst plays and the next tool is unlocked; the bandage, being last,
 * ends the scene instead.
 */
#include "levels/surgery/HandSurgry.h"

#include "levels/common/LevelMotions.h"
#include "levels/common/RubDown.h"

#include <span>

namespace pavilion {
namespace {

// What a tool has to touch where it has no picture to touch.
constexpr Rect injectionZone{594, 434, 50, 50};
constexpr Rect bruiseZone{383, 515, 10, 10};
constexpr Rect wristZone{514, 317, 50, 50};

// From a tool's centre to its working end.
constexpr Vec2 dropperSplash{-30, -70};
constexpr Vec2 creamNozzle{70, -50};

constexpr int stitchesNeeded = 4;

// Gives the lowest index when several targets are met. Callers use that index for the parallel
// arrays too, such as a graze and its cream.
std::optional<std::size_t> firstMet(std::span<Sprite* const> targets, const Node& probe) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]->meets(probe)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

void HandSurgry::work(Vec2 touch) {
    switch (selectedTool) {
    case Tool::syringe: return inject();
    case Tool::iceBag: return coolBump();
    case Tool::dropper: return washGerm();
    case Tool::gel: return sootheBruise();
    case Tool::tweezers: return pluckThorn(touch);
    case Tool::cream: return creamGraze();
    case Tool::needle: return stitch();
    case Tool::bandage: return bandageWrist();
    }
}

void HandSurgry::inject() {
    if (!tool().meets(injectionZone)) {
        return;
    }
    takeOver(4);
    // The syringe is dimmed only at the end of its sequence. finishStep() would dim it at once, so
    // this step calls the hint, burst and unlock separately.
    tool().run(sequence(moveTo(0.2f, {590, 420}), animate(numberedPictures("HS_Use1_{}.png", 5), 0.3f),
                        fadeTo(0, opacityUsed)));
    playLater(0.2f, "injection.mp3");
    hideHint(0.5f);
    stepEndBurst({injectionZone.x, injectionZone.y}, 4);
    stepUnlock(4);
}

void HandSurgry::coolBump() {
    if (tool().meets(*rubSpot) && rubDown(*rubSpot, 2, 2)) {
        takeOver(0.2f);
        finishStep(rubSpot->position(), 0.2f);
    }
}

void HandSurgry::washGerm() {
    const auto met = firstMet(fadePieces, tool());
    if (!met) {
        return;
    }
    Sprite& germ = *fadePieces.at(*met);
    const std::vector<std::string> drip = numberedPictures("HS_Use3_{}.png", 4);
    lockInput(3);
    takeOver(3);
    // Subtracting the offset puts the dropper's working end, not its centre, on the germ: for the
    // one at (462, 802) the centre goes to (492, 872).
    tool().run(sequence(moveTo(0.2f, germ.position() - dropperSplash), repeat(2, animate(drip, 0.2f)),
                        animate({drip.front()}, 0.2f)));
    germ.run(after(0.2f, fadeAway(1.8f)));
    if (++piecesFaded == fadePieces.size()) {
        finishStep(handSprite->position(), 3);
    }
}

void HandSurgry::sootheBruise() {
    if (!tool().meets(bruiseZone)) {
        return;
    }
    lockInput(3);
    // The gel starts at 0.5 s and takes 3 s to appear, so it is complete at 3.5 s, just before the
    // tool goes home.
    takeOver(3.7f);
    tool().run(moveTo(0.5f, {390, 459}));
    step4Cover->run(after(0.5f, fadeIn(3)));
    playLater(0.5f, "tubepaste.mp3");
    step4Spot->run(fadeOut(3));
    finishStep(step4Spot->position(), 3.7f);
}

void HandSurgry::pluckThorn(Vec2 touch) {
    // The thorns are tested against a dot at the jaws, not against the whole picture of the
    // tweezers.
    sensorDot->setPosition(touch + PluckPlate::tweezerJaws);
    const auto met = firstMet(pluckPieces, *sensorDot);
    if (!met) {
        return;
    }
    lockInput(PluckPlate::carrySeconds);
    takeOver(PluckPlate::carrySeconds);
    pluckPlate->collect(*pluckPieces.at(*met), *met, tool());
    pluckPlate->slideTo(PluckPlate::workingSpot - Vec2{300, 0}, 0.2f, 1);
    if (++piecesPlucked == pluckPieces.size()) {
        finishStep(handSprite->position(), 1);
    }
}

void HandSurgry::creamGraze() {
    const auto met = firstMet(creamSpots, tool());
    if (!met) {
        return;
    }
    Sprite& graze = *creamSpots.at(*met);
    lockInput(2);
    takeOver(2);
    tool().run(moveTo(0.2f, graze.position() - creamNozzle));
    creamSprites.at(*met)->run(after(0.2f, fadeIn(2)));
    playLater(0.2f, "tubepaste.mp3");
    graze.run(after(0.2f, fadeAway(1.8f)));
    // After the last graze the plasters wait 2.5 s, because the cream is still fading in until 2.2
    // s. Both creams then fade out as the plasters appear.
    if (++creamDone == creamSpots.size()) {
        finishStep(handSprite->position(), 2.5f);
        for (std::size_t i = 0; i < creamSpots.size(); ++i) {
            tapSprites[i]->run(after(2.5f, fadeIn(0.5f)));
            creamSprites[i]->run(after(2.5f, fadeOut(0.2f)));
        }
    }
}

// The needle finds its own way home, and lies there as it was held.
void HandSurgry::stitch() {
    if (!tool().meets(*stitchSprite)) {
        return;
    }
    lockInput(1);
    toolActive = false;
    // stitchCount starts at 1, so the four stitches dip to y 383, 363, 343 and 323, working down
    // the scratch.
    const Vec2 dip{512, 403 - 20 * static_cast<float>(stitchCount)};
    tool().run(sequence(moveTo(0.5f, dip), rotateBy(0.5f, 360), moveTo(0.5f, toolHome())));
    // Raised before the picture is named, so the first stitch shows picture 2. After the fourth
    // the count is 5, which passes stitchesNeeded.
    ++stitchCount;
    stitchSprite->run(after(0.5f, changePicture(fmt::format("HD_ing6_{}.png", stitchCount))));
    playLater(0.5f, "needle.mp3");
    if (stitchCount > stitchesNeeded) {
        finishStep(stitchSprite->position(), 0.5f);
    }
}

void HandSurgry::bandageWrist() {
    if (!tool().meets(wristZone)) {
        return;
    }
    lockInput(1.5f);
    takeOver(1.5f);
    tool().setOpacity(opacityUsed);
    tool().run(sequence(moveTo(0.5f, {316, 294}), moveTo(1, {619, 301})));
    step8Cover->run(after(0.5f, fadeIn(1)));
    // finishStep() cannot be used here, since it would try to unlock a ninth tool.
    hideHint(0.5f);
    stepEndBurst(step8Cover->position(), 1);
    sceneSuccessBurst();
    inviteToLeave();
}

// TouchEnd() reads selectedTool when it fires, so the selection must still be the same after
// `seconds`.
void HandSurgry::takeOver(float seconds) {
    toolActive = false;
    scheduleOnce(&HandSurgry::TouchEnd, seconds);
}

void HandSurgry::finishStep(Vec2 burstSpot, float wait) {
    tool().setOpacity(opacityUsed);
    hideHint(wait);
    stepEndBurst(burstSpot, wait);
    stepUnlock(wait);
}

void HandSurgry::hideHint(float wait) const { hintSprites.at(toolIndex())->run(after(wait, hide())); }

void HandSurgry::stepEndBurst(Vec2 spot, float wait) const {
    // There is one particle system for all steps. It moves at once, but restarts only after `wait`
    // and runs for half a second.
    successParticle->setPosition(spot);
    successParticle->run(sequence(delay(wait), call([this] { successParticle->restart(); }), delay(0.5f),
                                  call([this] { successParticle->stop(); })));
}

// Must not be called for the bandage: its index is 7, and at(8) would throw.
void HandSurgry::stepUnlock(float wait) const {
    toolSprites.at(toolIndex() + 1)->run(after(wait, fadeTo(0.5f, opacityReady)));
}

// The background serves as the timer, so the sound does not depend on the tool's own actions.
void HandSurgry::playLater(float wait, const char* effect) const { bgSprite->run(after(wait, playing(effect))); }

} // namespace pavilion

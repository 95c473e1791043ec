/*
 * Does the work of the tools that leave the erasable layer alone, and the choice of a beard. On
 * each move a tool looks for a sprite that its sensor meets and changes that sprite, so progress
 * is kept in the sprites' own opacity and visibility, with no counters. When the last one has
 * changed, the step is closed and the tool let go. Band-aids take two rounds: they are laid by
 * dragging, then pressed on by tapping.
 */
#include "levels/grooming/BeardView.h"

#include <algorithm>

namespace pavilion {
namespace {

/// A band-aid is ready, then laid (`opacityUsed`), then pressed on.
constexpr int opacityPressed = 254;
constexpr int rinsedPerMove = 2;

bool allAt(std::span<Sprite* const> sprites, int opacity) {
    return std::ranges::all_of(sprites, [=](const Sprite* sprite) { return sprite->opacity() == opacity; });
}

Sprite* firstOf(std::span<Sprite* const> sprites, const auto& qualifies) {
    const auto found = std::ranges::find_if(sprites, [&](const Sprite* sprite) { return qualifies(*sprite); });
    return found == sprites.end() ? nullptr : *found;
}

Sprite* nearest(std::span<Sprite* const> sprites, Vec2 point) {
    // The list must not be empty, as `std::ranges::min` needs at least one element.
    return std::ranges::min(sprites, {}, [=](const Sprite* sprite) { return (sprite->position() - point).length(); });
}

} // namespace

Sprite* BeardView::firstReadyUnderSensor(std::span<Sprite* const> sprites) const {
    return firstOf(sprites, [this](const Sprite& sprite) { return isReady(sprite) && sprite.meets(*sensorDot); });
}

void BeardView::lather() {
    // Foam is tracked by visibility, not opacity: each move brings out at most one hidden blob.
    Sprite* blob =
        firstOf(foamBlobs, [this](const Sprite& each) { return !each.isVisible() && each.meets(*sensorDot); });
    if (!blob) {
        return;
    }
    blob->setVisible(true);
    workSound->play("Beardtool2.mp3", 2);
    if (std::ranges::all_of(foamBlobs, &Sprite::isVisible)) {
        stepBurst(beardSprite->position());
        handOver(foam);
        touchEnd();
    }
}

void BeardView::pluck() {
    Sprite* hair = firstReadyUnderSensor(pluckerHairs);
    if (!hair) {
        return;
    }
    playEffect("plucker pick.mp3");
    stepBurst(hair->position());
    toolSprites[plucker]->setPicture("BeardView_UseTool4.png");
    toolSprites[plucker]->run(after(0.2f, changePicture("BeardView_UseTool4_2.png")));
    // Marked before it flies off, so a hair still in the air is not plucked again, and the step
    // can end without waiting for it.
    hair->setOpacity(opacityUsed);
    hair->run(easeBackIn(moveTo(2, {hair->position().x, -200})));
    if (allAt(pluckerHairs, opacityUsed)) {
        handOver(plucker);
        touchEnd();
    }
}

void BeardView::layBandAid() {
    Sprite* strip = firstReadyUnderSensor(bandAids);
    if (!strip) {
        return;
    }
    playEffect("Beardtool5.mp3");
    strip->setVisible(true);
    strip->setOpacity(opacityUsed);
    if (allAt(bandAids, opacityUsed)) {
        // The face pack is not lit yet; `pressBandAid` does that when the last strip has been
        // pressed.
        putAway(bandAid);
        touchEnd();
    }
}

void BeardView::pressBandAid(Vec2 touch) {
    Sprite* strip =
        firstOf(bandAids, [=](const Sprite& each) { return each.opacity() == opacityUsed && each.contains(touch); });
    if (!strip) {
        return;
    }
    playEffect("bandaid.mp3");
    stepBurst(strip->position());
    // Set before the animation starts, so a second tap on the same strip no longer finds it.
    strip->setOpacity(opacityPressed);
    nearest(injuries, strip->position())->setVisible(false);
    strip->run(sequence(
        animate({"BeardView_UseTool5_2.png", "BeardView_UseTool5_3.png", "BeardView_UseTool5_4.png"}, 0.1f), hide()));
    if (allAt(bandAids, opacityPressed)) {
        handOver(bandAid);
    }
}

void BeardView::rinse() {
    if (!showerSensor->meets(*facePack)) {
        return;
    }
    workSound->play("Shower.mp3", 3);
    // A pack at opacity 255 is down to 1 after 127 moves, and the next move clears it.
    if (facePack->opacity() > rinsedPerMove) {
        facePack->setOpacity(facePack->opacity() - rinsedPerMove);
        return;
    }
    stepBurst(facePack->position());
    facePack->setOpacity(0);
    facePack->setScale(0);
    for (Sprite* drop : drops) {
        drop->setScale(1);
    }
    handOver(shower);
    touchEnd();
}

void BeardView::dry() {
    Sprite* drop = firstReadyUnderSensor(drops);
    if (!drop) {
        return;
    }
    workSound->play("towel.mp3", 1);
    drop->setOpacity(opacityUsed);
    // The drip loop is still running and will call `show` again, so the drop is hidden by its
    // scale.
    drop->setScale(0);
    if (allAt(drops, opacityUsed)) {
        stepBurst(bgSprite->position());
        putAway(towel);
        touchEnd();
    }
}

void BeardView::chooseStyle(Vec2 touch) {
    // The hit is tested apart from its value, because style 0 is a real choice.
    if (const auto style = firstHit(styleThumbs, touch)) {
        playEffect("Button_Click.mp3");
        styleBeard->setVisible(true);
        styleBeard->setPicture(fmt::format("BeardView{}_Beard{}.png", player, *style));
        styleChosen = true;
    }
}

} // namespace pavilion

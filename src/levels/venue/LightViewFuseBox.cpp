/*
 * Builds and plays the fuse box popup, which is worked through in a fixed order: four bolts, then
 * the inner cover, then three wires. CreateLayer lays the popup out at scale 0 and openFuseBox
 * grows it. From then on touchFuseBox decides what a touch takes hold of, while dropDriver and
 * dropSpark settle what a release achieves. boltCount, isCoverOff and each wire's isJoined record
 * the progress, and the last join leads to closeFuseBox. Steps are chained by matching delays, so
 * a changed duration needs its delay changed too.
 */
#include "levels/venue/LightView.h"

#include <algorithm>

namespace pavilion {
namespace {

constexpr Vec2 boxCentre{383, 543};
constexpr Vec2 driverHome{367, 556};
/// From a bolt to where the screwdriver stands while it turns that bolt.
constexpr Vec2 driverReach{121, 104};

struct BoltDesign {
    Vec2 spot;
    Vec2 arrowSpot;
};

constexpr std::array<BoltDesign, 4> boltDesigns{
    {{{99, 743}, {98, 818}}, {{681, 743}, {678, 823}}, {{99, 331}, {105, 408}}, {{681, 331}, {684, 410}}}};

struct CutEnd {
    int number;
    Vec2 spot;
    Vec2 arrowSpot;
};

struct WireDesign {
    const char* picture;
    Vec2 spot;
    CutEnd start;
    CutEnd target;
};

// A start number names two things: for blue, 1 gives both LR_CutWire_1.png and the spark in
// Wire_1.plist. The rows share their indexes with `wires`.
constexpr std::array<WireDesign, 3> wireDesigns{{
    {"LR_BlueWire.png", {393, 535}, {1, {604, 437}, {565, 532}}, {4, {172, 430}, {208, 523}}},
    {"LR_GreenWire.png", {392, 530}, {2, {600, 540}, {564, 629}}, {6, {170, 648}, {211, 747}}},
    {"LR_RedWire.png", {393, 532}, {3, {597, 631}, {550, 747}}, {5, {171, 536}, {208, 648}}},
}};

/// Six frames that go round the first `count` pictures.
Action turning(fmt::format_string<int&> pattern, int count) {
    std::vector<std::string> frames;
    for (int frame = 0; frame < 6; ++frame) {
        // Three pictures give 1, 2, 3, 1, 2, 3 and four give 1, 2, 3, 4, 1, 2. The number needs a
        // name because the pattern is checked for an int&, which a temporary would not match.
        int number = frame % count + 1;
        frames.push_back(fmt::format(pattern, number));
    }
    return animate(frames, 0.2f);
}

} // namespace

void LightView::CreateLayer() {
    fuseBoxPopup = addLayer({.z = 10, .scale = 0});
    fuseBoxPopup->addSprite("Popup_Bg.png", canvasCentre, {.scale = 2});
    fuseBoxPopup->addSprite("LR_InnerBox.png", boxCentre);
    // At equal z, later sprites lie over earlier ones, so the wires go in before the cover, and
    // the cover before its bolts.
    addWires();
    innerCover = fuseBoxPopup->addSprite("LR_InnerCover.png", boxCentre, {.opacity = opacityUsed});
    for (const auto& [spot, arrowSpot] : boltDesigns) {
        bolts.push_back({fuseBoxPopup->addSprite("LR_Bolt_1.png", spot), HintArrow::addUpright(*this, arrowSpot)});
    }
    screwdriver = fuseBoxPopup->addSprite("LR_SDriver_1.png", {381, 558});
}

void LightView::addWires() {
    const auto addEnd = [this](const CutEnd& end) {
        return fuseBoxPopup->addSprite(fmt::format("LR_CutWire_{}.png", end.number), end.spot);
    };
    for (const auto& [picture, spot, start, target] : wireDesigns) {
        ParticleSystem* spark =
            fuseBoxPopup->addParticles(fmt::format("Wire_{}.plist", start.number), start.spot, {.z = 10});
        // Endless, since a drag may last any time; stopped at once, so that nothing sparks until
        // touchFuseBox restarts it.
        spark->setDuration(ParticleSystem::endless);
        spark->stop();
        wires.push_back({.start = addEnd(start),
                         .target = addEnd(target),
                         .spark = spark,
                         .arrows = {HintArrow::addUpright(*this, start.arrowSpot),
                                    HintArrow::addUpright(*this, target.arrowSpot)}});
    }
    // Whole wires lie over the cut ends, and green crosses over red.
    for (std::size_t i = wires.size(); i-- > 0;) {
        // Here i runs 2, 1, 0, adding red, green, then blue. Each stays invisible until dropSpark
        // fades it in.
        wires[i].whole = fuseBoxPopup->addSprite(wireDesigns[i].picture, wireDesigns[i].spot, {.opacity = 0});
    }
}

void LightView::openFuseBox() {
    fuseBox->setOpacity(opacityUsed);
    fuseBoxArrow->run(after(0.5f, hide()));
    for (const Bolt& bolt : bolts) {
        // The arrows wait out the 0.5 s in which the popup grows.
        bolt.arrow->run(after(0.5f, show()));
    }
    playEffect("popup.mp3");
    fuseBoxPopup->run(scaleTo(0.5f, 1));
}

void LightView::touchFuseBox(Vec2 touch) {
    if (isReadyAt(*screwdriver, touch)) {
        // Its slow way home would otherwise pull it out of the hand.
        screwdriver->stopActions();
        isDriverHeld = true;
    } else if (isReadyAt(*innerCover, touch)) {
        takeCoverOff();
    } else if (isCoverOff) {
        for (Wire& wire : wires) {
            if (!wire.isJoined && wire.start->contains(touch)) {
                // One that the exit popup kept in the hand is let go of first: it may lie in its end already.
                if (heldWire != nullptr && heldWire != &wire) {
                    // This can't be the join that closes the box, as the wire just touched is
                    // still unjoined. Whether or not the old spark lands, heldWire is replaced
                    // below.
                    dropSpark(*heldWire);
                }
                heldWire = &wire;
                wire.spark->restart();
            }
        }
    }
}

void LightView::dropDriver() {
    // Takes the first bolt that fits, so one drop undoes one bolt at most.
    const auto bolt = std::ranges::find_if(
        bolts, [this](const Bolt& b) { return isReady(*b.sprite) && b.sprite->meets(*screwdriver); });
    if (bolt == bolts.end()) {
        screwdriver->run(easeBackIn(moveTo(1, driverHome)));
        return;
    }
    unscrew(*bolt);
    if (++boltCount < bolts.size()) {
        // With 0.2 s a frame, unscrew keeps the driver moving for 0.3 + 1.2 + 0.5 = 2 s; only then
        // does it return to full opacity.
        screwdriver->run(after(2, fadeIn(0)));
    } else {
        offerCover();
    }
}

void LightView::offerCover() {
    coverArrow->run(after(3, show()));
    // Starts just after the 2 s of unscrew, so that two moves don't pull at the driver together.
    // It is not faded in again after the last bolt.
    screwdriver->run(after(2.1f, easeBackIn(moveTo(1, {1567, 556}))));
    innerCover->run(after(2.1f, fadeIn(0.2f)));
}

void LightView::unscrew(const Bolt& bolt) {
    playEffect("screwdriver.mp3");
    bolt.arrow->run(after(0.5f, hide()));
    screwdriver->setOpacity(opacityUsed);
    // For the bolt at (99, 743) the driver goes to (220, 847).
    screwdriver->run(sequence(moveTo(0.3f, bolt.sprite->position() + driverReach), turning("LR_SDriver_{}.png", 3),
                              moveTo(0.5f, driverHome)));
    // The 0.3 s delay is the driver's travel time, so bolt and driver turn together.
    bolt.sprite->run(sequence(delay(0.3f), turning("LR_Bolt_{}.png", 4), fadeOut(0), scaleTo(0.3f, 0)));
}

void LightView::takeCoverOff() {
    // Lasts as long as the cover's tilt and slide, 0.3 + 0.5 s, because isCoverOff is already set
    // while the cover is still moving.
    lockInput(0.8f);
    isCoverOff = true;
    coverArrow->run(after(0.8f, hide()));
    for (const Wire& wire : wires) {
        for (HintArrow* arrow : wire.arrows) {
            arrow->run(after(0.8f, show()));
        }
    }
    innerCover->setOpacity(opacityUsed);
    innerCover->run(sequence(rotateBy(0.3f, -10), easeBackIn(moveTo(0.5f, {1766, 1718}))));
}

// A spark that falls short stays held, and fizzes where it is until the next drag.
void LightView::dropSpark(Wire& wire) {
    if (!wire.spark->meets(*wire.target)) {
        return;
    }
    heldWire = nullptr;
    wire.isJoined = true;
    for (HintArrow* arrow : wire.arrows) {
        arrow->run(after(0.5f, hide()));
    }
    wire.whole->run(fadeIn(0.2f));
    wire.start->run(scaleTo(0.1f, 0));
    wire.target->run(scaleTo(0.1f, 0));
    wire.spark->stop();
    // Relies on isJoined having been set above; otherwise the last wire would never close the box.
    if (std::ranges::all_of(wires, &Wire::isJoined)) {
        closeFuseBox();
    }
}

void LightView::closeFuseBox() {
    isCoverOff = false;
    // The cover is back after 1 + 0.1 + 0.5 = 1.6 s, before the popup starts to shrink at 2 s.
    innerCover->run(sequence(delay(1), rotateTo(0.1f, 0), easeBackOut(moveTo(0.5f, boxCentre))));
    fuseBoxPopup->run(after(2, scaleTo(0.2f, 0)));
    offerSwitchAgain();
}

} // namespace pavilion

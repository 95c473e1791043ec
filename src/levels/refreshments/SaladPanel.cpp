/*
 * Runs a paged panel of thumbnails that its owner opens, asks about each tap, and closes. The
 * panel turns its own pages and reports hits, but leaves it to the owner to act on a pick.
 * Thumbnails of other pages are not removed, only scaled to zero.
 */
#include "levels/refreshments/SaladPanel.h"

#include "shell/Idioms.h"
#include "shell/Motions.h"

#include <utility>

namespace pavilion {
namespace {

constexpr Vec2 parked{-1000, 0};
constexpr int opacityUnpaged = 150;

Action buttonBounce() { return sequence(scaleTo(0.2f, 0.8f), scaleTo(0.3f, 1)); }

Action thumbPopIn() { return after(0.2f, easeElasticOut(scaleTo(0.3f, 1))); }

void press(Sprite& button) {
    playEffect("Button_Click.mp3");
    button.run(buttonBounce());
}

} // namespace

// The design is kept by reference, so it has to outlive the panel.
SaladPanel::SaladPanel(const Design& design) : design(design) {
    setPosition(parked);
    addSprite("SaladView_Panel.png", {68, 500});
    arrows.prevArrow = addSprite("Salad_Prev.png", {71, 802});
    doneButton = addSprite("SaladView_Done.png", {130, 774}, {.scale = design.needsAPick ? 0.0f : 1.0f});
    arrows.nextArrow = addSprite("Salad_Next.png", {71, 197});
    for (const Vec2 spot : design.thumbSpots) {
        panelThumbs.push_back(addSprite(fmt::format(fmt::runtime(design.thumbPictures), panelThumbs.size() + 1), spot));
    }
    reset();
}

void SaladPanel::open(float wait) { run(after(wait, slideIn(1, {0, 0}))); }

void SaladPanel::close() { run(easeBackIn(moveTo(1, parked))); }

std::optional<std::size_t> SaladPanel::thumbAt(Vec2 touch) const { return firstHit(panelThumbs, touch); }

std::string SaladPanel::usedPicture(std::size_t index) const {
    return fmt::format(fmt::runtime(design.usedPictures), index + 1);
}

bool SaladPanel::tapArrows(Vec2 touch) {
    const int step = arrows.stepAt(touch);
    Sprite& arrow = step > 0 ? *arrows.nextArrow : *arrows.prevArrow;
    // The bounce keeps an arrow busy for 0.5 s, and a second tap in that time turns no page.
    if (step == 0 || arrow.isBusy()) {
        return false;
    }
    press(arrow);
    panelPage += step;
    showNextPrev();
    return true;
}

bool SaladPanel::tapDone(Vec2 touch) {
    const bool isHit = doneButton->contains(touch);
    if (isHit) {
        press(*doneButton);
    }
    return isHit;
}

// The pulse also brings up a button that was created at scale 0 for needsAPick.
void SaladPanel::offerDone() { doneButton->run(forever(pulse(0.5f, 0.8f, 1))); }

void SaladPanel::reset() {
    panelPage = 0;
    arrows.prevArrow->setOpacity(opacityUnpaged);
    arrows.nextArrow->setOpacity(opacityReady);
    for (std::size_t i = 0; i < panelThumbs.size(); ++i) {
        panelThumbs[i]->setScale(isOnPage(i) ? 1.0f : 0.0f);
    }
}

void SaladPanel::showNextPrev() {
    // Subtracting one first keeps a full last page from adding an empty one: 10 thumbnails at 5 a
    // page give 9 / 5 = 1, so two pages. The panel needs at least one thumbnail, or the unsigned
    // subtraction wraps.
    const std::size_t lastPage = (panelThumbs.size() - 1) / design.thumbsPerPage;
    arrows.showPage(panelPage, static_cast<int>(lastPage) + 1);
    for (std::size_t i = 0; i < panelThumbs.size(); ++i) {
        Sprite& thumb = *panelThumbs[i];
        thumb.stopActions(); // or a page that is still popping in would stay, on top of the new one
        thumb.run(scaleTo(0.2f, 0));
        if (isOnPage(i)) {
            // The pop-in waits 0.2 s, just as long as the shrinking above takes, so the two do not
            // fight over the scale.
            thumb.run(thumbPopIn());
        }
    }
}

bool SaladPanel::isOnPage(std::size_t thumb) const { return std::cmp_equal(thumb / design.thumbsPerPage, panelPage); }

} // namespace pavilion

/*
 * Shows thumbnails on two pages of five and reports a tapped one to a callback. tap handles
 * arrows, done button and thumbnails; each turn ends in upDownClick, which lays out all thumbnails
 * afresh from panelPage and offered. offer reuses the sprites made by the constructor.
 */
#include "levels/refreshments/ThumbPanel.h"

#include "shell/Motions.h"

#include <utility>

namespace pavilion {
namespace {

constexpr std::size_t thumbsPerPage = 5;
// Fixed, so ten thumbnails are the most that can be reached.
constexpr int pageCount = 2;
constexpr float secondsPerTurn = 0.3f;
constexpr int behindThumbs = -1;

} // namespace

ThumbPanel::ThumbPanel(const std::vector<std::string>& pictures, std::span<const Vec2> spots, OnChosen onChosen)
    : panelSprite(addSprite("Tea_panel.png", {67, 589}, {.z = behindThumbs})),
      arrows{addSprite("Tea_upBtn.png", {66, 883}), addSprite("Tea_DownBtn.png", {69, 310}), 180}, thumbHome(spots),
      offered(pictures.size()), onChosen(std::move(onChosen)) {
    arrows.showPage(panelPage, pageCount);
    for (std::size_t i = 0; i < offered; ++i) {
        panelThumbs.push_back(addSprite(pictures[i], thumbHome[i], {.scale = isOnPage(i) ? 1.0f : 0.0f}));
    }
}

void ThumbPanel::addDoneButton(std::function<void()> whenDone) {
    doneButton = addSprite("SaladView_Done.png", {131, 839}, {.z = behindThumbs});
    onDone = std::move(whenDone);
}

void ThumbPanel::slideInAfter(float wait) { run(after(wait, slideIn(0.3f, {0, -80}))); }

void ThumbPanel::slideOutAfter(float wait) { run(after(wait, slideIn(0.3f, {-1500, -80}))); }

void ThumbPanel::offer(const std::vector<std::string>& pictures) {
    offered = pictures.size();
    for (std::size_t i = 0; i < offered; ++i) {
        // There may be fewer pictures than sprites but not more, as at() throws. Sprites left over
        // stay at scale 0.
        panelThumbs.at(i)->setPicture(pictures[i]);
    }
    panelPage = 0;
    upDownClick();
}

void ThumbPanel::tap(Vec2 touch) {
    // The thumbnails are placed relative to the panel, which rests at (0, -80): a touch at y 509
    // becomes 589.
    const Vec2 point = touch - position();
    if (const int step = arrows.stepAt(point); step != 0 && !panelSprite->isBusy()) {
        playEffect("Button_Click.mp3");
        // This delay changes nothing on screen. It keeps the panel's sprite busy, which blocks
        // another turn until this one is over.
        panelSprite->run(delay(secondsPerTurn));
        panelPage += step;
        scheduleOnce(&ThumbPanel::upDownClick, 0);
    } else if (doneButton && doneButton->contains(point)) {
        playEffect("Button_Click.mp3");
        slideOutAfter(0.3f);
        onDone();
    }
    // Hidden thumbnails are counted too, so the first one on the second page is number 6.
    for (int number = 1; Sprite * thumb : panelThumbs) {
        if (thumb->contains(point)) {
            onChosen(*thumb, number);
        }
        ++number;
    }
}

void ThumbPanel::upDownClick() {
    arrows.showPage(panelPage, pageCount);
    for (std::size_t i = 0; i < panelThumbs.size(); ++i) {
        Sprite& thumb = *panelThumbs[i];
        // The callback may have moved or hidden a thumbnail, as the juice level does with the
        // chosen fruit, so place and visibility are restored here.
        thumb.setPosition(thumbHome[i]);
        thumb.setVisible(true);
        thumb.setScale(0);
        // One that is still growing from the last turn has to be shrunk, or it would stay on the wrong page.
        thumb.run(isOnPage(i) ? easeBackOut(scaleTo(secondsPerTurn, 1)) : scaleTo(secondsPerTurn, 0));
    }
}

bool ThumbPanel::isOnPage(std::size_t thumb) const {
    return thumb < offered && std::cmp_equal(thumb / thumbsPerPage, panelPage);
}

} // namespace pavilion

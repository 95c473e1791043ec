#include "levels/refreshments/CupPanel.h"

#include "shell/Motions.h"

namespace pavilion {
namespace {

constexpr std::array<Vec2, 5> thumbSpots{{{70, 788}, {70, 701}, {70, 615}, {70, 519}, {70, 425}}};
constexpr int pageCount = 2;

constexpr Vec2 waiting{-500, 0};
constexpr Vec2 inView{0, -80};
constexpr Vec2 dismissed{-1500, -80};

constexpr int pageOf(std::size_t thumb) { return static_cast<int>(thumb / thumbSpots.size()); }

} // namespace

CupPanel::CupPanel(const std::vector<std::string>& pictures)
    : arrows{addSprite("Tea_upBtn.png", {66, 883}), addSprite("Tea_DownBtn.png", {69, 310}), 180},
      offered(pictures.size()) {
    setPosition(waiting);
    arrows.showPage(0, pageCount);
    for (std::size_t i = 0; i < offered; ++i) {
        const Vec2 spot = thumbSpots.at(i % thumbSpots.size());
        panelThumbs.push_back(addSprite(pictures[i], spot, {.scale = pageOf(i) == 0 ? 1.0f : 0.0f}));
    }
}

void CupPanel::slideInAfter(float wait) { run(after(wait, slideIn(0.3f, inView))); }

void CupPanel::offer(const std::vector<std::string>& pictures) {
    offered = pictures.size();
    for (std::size_t i = 0; i < offered; ++i) {
        panelThumbs.at(i)->setPicture(pictures[i]);
    }
    panelPage = 0;
    upDownClick();
}

void CupPanel::tap(Vec2 touch) {
    const Vec2 point = touch - position();
    if (const int step = arrows.stepAt(point); step != 0 && !panelSprite->isBusy()) {
        playEffect("Button_Click.mp3");
        panelSprite->run(delay(0.3f));
        panelPage += step;
        scheduleOnce(&CupPanel::upDownClick, 0);
    } else if (doneButton->contains(point)) {
        playEffect("Button_Click.mp3");
        run(after(0.3f, slideIn(0.3f, dismissed)));
        onDone();
    }
    for (int number = 1; Sprite * thumb : panelThumbs) {
        if (thumb->contains(point)) {
            playEffect("Button_Click.mp3");
            thumb->run(rock(0.1f, 5));
            onChosen(number);
        }
        ++number;
    }
}

void CupPanel::upDownClick() {
    arrows.showPage(panelPage, pageCount);
    for (std::size_t i = 0; i < panelThumbs.size(); ++i) {
        Sprite& thumb = *panelThumbs[i];
        thumb.stopActions(); // One that was still growing would stay on the wrong page.
        thumb.setRotation(0);
        thumb.setScale(0);
        if (i < offered && pageOf(i) == panelPage) {
            thumb.run(easeBackOut(scaleTo(0.3f, 1)));
        }
    }
}

} // namespace pavilion

#include "shell/widgets/ExitPopoupView.h"

#include "shell/HostActivity.h"
#include "shell/Routes.h"

namespace pavilion {
namespace {

constexpr Scale restingScale{0.8f, 0.85f};
constexpr Scale pressedScale{0.7f, 0.75f};

/// Two levels have a choice of their own to go back to.
SceneId wayOutOf(int level) {
    switch (level) {
    case 6: return SceneId::FoodDrinkSubView;
    case 7: return SceneId::CharacterSelectScreen;
    default: return SceneId::LevelScreen;
    }
}

} // namespace

ExitPopoupView::ExitPopoupView() {
    game.isExitShow = true;

    popupLayer = addLayer({.z = 10});
    popupLayer->addSprite("Loading_Potrait_bachkground.png", canvasCentre);
    popupLayer->addSprite("exit_title_3_2.png", {384, 260}, {.scale = restingScale});
    noButton = popupLayer->addSprite("exit_no.png", {564, 108}, {.scale = restingScale});
    moreButton = popupLayer->addSprite("exit_more.png", {384, 108}, {.scale = restingScale});
    yesButton = popupLayer->addSprite("exit_yes.png", {204, 108}, {.scale = restingScale});

    listenToTouches(Touches::swallowed);
    listenToKeys();
    TouchOn();
}

void ExitPopoupView::onTouchBegan(Vec2 touch) {
    if (moreButton->contains(touch)) {
        moreButton->run(sequence(scaleTo(0.1f, pressedScale), easeBackOut(scaleTo(0.1f, restingScale))));
        scheduleOnce(&ExitPopoupView::more_app, 1);
    }
    if (yesButton->contains(touch)) {
        game.isExitShow = false;
        goTo(wayOutOf(game.whichLevel));
    } else if (noButton->contains(touch)) {
        close();
    }
}

void ExitPopoupView::onBackKey() {
    stopAllEffects();
    unscheduleAll();
}

void ExitPopoupView::more_app() { callHost(HostCall::showMore); }

void ExitPopoupView::close() {
    game.isExitShow = false;
    game.isLoadingScreen = false;
    storeFlag(preference::rectads, false);
    removeFromParent();
    onClosed();
}

} // namespace pavilion

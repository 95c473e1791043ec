/*
 * Puts the exit question over a level and acts on the answer. The constructor raises
 * game.isExitShow, which other code reads to know that the popup is up, and both YES and NO lower
 * it. YES goes to the scene that wayOutOf picks for the level, NO removes the popup and reports
 * through onClosed, and the third button calls the host and leaves the popup standing.
 */
#include "shell/widgets/ExitPopoupView.h"

#include "shell/HostActivity.h"
#include "shell/Routes.h"

namespace pavilion {
namespace {

constexpr Scale restingScale{0.8f, 0.85f};
constexpr Scale pressedScale{0.7f, 0.75f};

constexpr auto backdropPicture = "Loading_Potrait_bachkground.png";
constexpr auto titlePicture = "exit_title_3_2.png";
constexpr auto noPicture = "exit_no.png";
constexpr auto morePicture = "exit_more.png";
constexpr auto yesPicture = "exit_yes.png";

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
    popupLayer->addSprite(backdropPicture, canvasCentre);
    popupLayer->addSprite(titlePicture, {384, 260}, {.scale = restingScale});
    noButton = popupLayer->addSprite(noPicture, {564, 108}, {.scale = restingScale});
    moreButton = popupLayer->addSprite(morePicture, {384, 108}, {.scale = restingScale});
    yesButton = popupLayer->addSprite(yesPicture, {204, 108}, {.scale = restingScale});

    listenToTouches(Touches::swallowed);
    listenToKeys();
    TouchOn();
}

std::vector<std::string> ExitPopoupView::pictures() {
    return {backdropPicture, titlePicture, noPicture, morePicture, yesPicture};
}

void ExitPopoupView::onTouchBegan(Vec2 touch) {
    if (moreButton->contains(touch)) {
        moreButton->run(sequence(scaleTo(0.1f, pressedScale), easeBackOut(scaleTo(0.1f, restingScale))));
        // The bounce takes 0.2 seconds in all, so it is long over when the host is called.
        scheduleOnce(&ExitPopoupView::more_app, 1);
    }
    if (yesButton->contains(touch)) {
        // The gate of LevelScreen is closed while this flag is true, so it must be lowered before
        // the map takes over.
        game.isExitShow = false;
        goTo(wayOutOf(game.whichLevel));
    } else if (noButton->contains(touch)) {
        close();
    }
}

void ExitPopoupView::onBackKey() {
    // The popup stays up. Only its sounds stop, and a more_app still waiting for its second is
    // dropped.
    stopAllEffects();
    unscheduleAll();
}

void ExitPopoupView::dotAction() const {
    for (Sprite* dot : dots) {
        dot->run(scaleTo(0.1f, 0));
    }
}

void ExitPopoupView::more_app() { callHost(HostCall::showMore); }

void ExitPopoupView::close() {
    game.isExitShow = false;
    game.isLoadingScreen = false;
    // setting_penal::Level_page stored true when it opened the popup.
    storeFlag(preference::rectads, false);
    removeFromParent();
    onClosed();
}

} // namespace pavilion

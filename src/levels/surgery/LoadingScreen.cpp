/*
 * Shows an animated loading screen for a fixed six seconds and then opens the scene of the level
 * in game.whichLevel. The wait depends on no loading done here. The constructor raises
 * game.isLoadingScreen and levelRedirect() clears it before going on.
 */
#include "levels/surgery/LoadingScreen.h"

#include "shell/Routes.h"
#include "shell/widgets/LoadingDots.h"

namespace pavilion {
namespace {

// Shared by the progress bar and the redirect, so the bar fills just as the screen ends.
constexpr float loadingSeconds = 6;

/// From level 1.
constexpr std::array levelScenes{
    SceneId::BallMaker,     SceneId::BatView1,           SceneId::LightView,
    SceneId::ChairCleaning, SceneId::StadiumView,        SceneId::LegSurgery,
    SceneId::HandSurgry,    SceneId::FoodDrinkSubView,   SceneId::CharacterSelectScreen,
    SceneId::Boy_DressUp,   SceneId::TrophyCleaningView, SceneId::TrophyDecore,
};

} // namespace

LoadingScreen::LoadingScreen() {
    game.isLoadingScreen = true;
    listenToKeys();
    storeFlag(preference::rectads, true);
    // Touches are listened to only on the first showing, while isGameLoaded is still false.
    if (!game.isGameLoaded) {
        game.isGameLoaded = true;
        listenToTouches(Touches::shared);
    }

    addBackground("Loading_Potrait_bachkground.png");
    addSpinner();
    addSprite("Loading_loading.png", {389, 735});
    add(std::make_unique<LoadingDots>(LoadingDots::Spots{{{472, 725}, {482, 725}, {492, 725}}}));
    addProgressBar();

    scheduleOnce(&LoadingScreen::levelRedirect, loadingSeconds);
}

// The sand runs out and the timer is turned over. Upside down, the last frame is the first.
void LoadingScreen::addSpinner() {
    const std::vector<std::string> frames = numberedPictures("LoadingAnim{}.png", 23);
    Sprite* spinnerSprite = addSprite(frames.front(), {canvasCentre.x, 850});
    // The half turn ends with a jump back to 0 degrees, so each round starts upright again.
    spinnerSprite->run(forever(sequence(animate(frames, 0.1f), rotateBy(0.5f, 180), rotateTo(0, 0))));
}

void LoadingScreen::addProgressBar() {
    Sprite* barBack = addSprite("LoadingScreen_ProgressBack.png", {canvasCentre.x, 600});
    auto progressBar =
        std::make_unique<ProgressTimer>("LoadingScreen_ProgressFront.png", ProgressTimer::Sweep::fromLeft);
    barBack->add(std::move(progressBar), {485, 1}, {.z = 3, .anchor = {1, 0}})->run(progressTo(loadingSeconds, 100));
}

void LoadingScreen::levelRedirect() {
    unscheduleAll();
    game.isLoadingScreen = false;
    // Levels count from 1: level 6 reads index 5, LegSurgery. A number outside 1 to 12 opens no
    // scene.
    if (game.whichLevel >= 1 && game.whichLevel <= std::ssize(levelScenes)) {
        goTo(levelScenes.at(static_cast<std::size_t>(game.whichLevel - 1)));
    }
}

void LoadingScreen::onTouchEnded(Vec2 touch) {
    logDebug(fmt::format("locationx:{:2.0f}   Locationy:{:2.0f}", touch.x, touch.y));
}

} // namespace pavilion

#include "shell/StartScreen.h"

#include "shell/widgets/LoadingDots.h"

namespace pavilion {

StartScreen::StartScreen() {
    game.isGameLoaded = true;

    addBackground("StartScreen_BG.png");
    addTimer();
    addSprite("Loading_loading.png", {368, 690});
    add(std::make_unique<LoadingDots>(LoadingDots::Spots{{{440, 682}, {451, 682}, {462, 682}}}));
    addSprite("StartScreen_Icon.png", canvasCentre);
    addProgressBar();

    scheduleOnce(&StartScreen::levelRedirect, 5.1f);
}

void StartScreen::addTimer() {
    const std::vector<std::string> frames = numberedPictures("StartScreen_Timer{}.png", 4);
    addSprite(frames.front(), {391, 788})->run(forever(animate(frames, 0.1f)));
}

void StartScreen::addProgressBar() {
    Sprite* track = addSprite("StartScreen_ProgressBack.png", {canvasCentre.x, 273});
    auto bar = std::make_unique<ProgressTimer>("StartScreen_ProgressFront.png", ProgressTimer::Sweep::fromLeft);
    track->add(std::move(bar), {507, 0}, {.z = 3, .anchor = {1, 0}})->run(progressTo(5, 100));
}

} // namespace pavilion

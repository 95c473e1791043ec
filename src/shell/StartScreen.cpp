/*
 * Shows the splash for a fixed 5.1 seconds and then goes to the main screen. The picture names are
 * constants that both pictures() and the drawing code use, so the list for early decoding and the
 * sprites name the same files.
 */
#include "shell/StartScreen.h"

#include "shell/widgets/LoadingDots.h"

namespace pavilion {
namespace {

constexpr std::string_view background = "StartScreen_BG.png";
constexpr std::string_view loading = "Loading_loading.png";
constexpr std::string_view icon = "StartScreen_Icon.png";
constexpr std::string_view track = "StartScreen_ProgressBack.png";
constexpr std::string_view bar = "StartScreen_ProgressFront.png";

std::vector<std::string> timerFrames() { return numberedPictures("StartScreen_Timer{}.png", 4); }

} // namespace

std::vector<std::string> StartScreen::pictures() {
    std::vector<std::string> all = timerFrames();
    // A picture added to the first frame has to be added here too, or it misses the early
    // decoding.
    for (const std::string_view picture : {background, loading, icon, track, bar, LoadingDots::picture}) {
        all.emplace_back(picture);
    }
    return all;
}

StartScreen::StartScreen() {
    game.isGameLoaded = true;

    addBackground(std::string(background));
    addTimer();
    addSprite(std::string(loading), {368, 690});
    add(std::make_unique<LoadingDots>(LoadingDots::Spots{{{440, 682}, {451, 682}, {462, 682}}}));
    addSprite(std::string(icon), canvasCentre);
    addProgressBar();

    scheduleOnce(&StartScreen::levelRedirect, 5.1f);
}

void StartScreen::addTimer() {
    const std::vector<std::string> frames = timerFrames();
    // The first frame doubles as the sprite's own picture until the animation takes over.
    addSprite(frames.front(), {391, 788})->run(forever(animate(frames, 0.1f)));
}

void StartScreen::addProgressBar() {
    Sprite* back = addSprite(std::string(track), {canvasCentre.x, 273});
    auto front = std::make_unique<ProgressTimer>(std::string(bar), ProgressTimer::Sweep::fromLeft);
    // The bar follows the clock, not any loading. It is full after 5 seconds, 0.1 before
    // levelRedirect runs.
    back->add(std::move(front), {507, 0}, {.z = 3, .anchor = {1, 0}})->run(progressTo(5, 100));
}

} // namespace pavilion

/*
 * Runs the game in a desktop window or on the full screen. The constructor opens the devices, sets
 * the view and launches the first scene; `run` then loops until the window is closed or the
 * director has ended. Each round hands SDL's events to the director, lets the elapsed time pass,
 * draws, presents and sleeps until the next frame is due. While the director is paused, the loop
 * only waits for events.
 */
#include "hosts/desktop/Desktop.h"

#include "engine/Log.h"
#include "platform/Sdl.h"
#include "shell/GameState.h"
#include "shell/Idioms.h"

#include <chrono>
#include <thread>
#include <utility>

namespace desktop {

using namespace pavilion;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

std::filesystem::path dataFolder() {
    const platform::Owned<char> folder(SDL_GetPrefPath("", "pavilion-day-out"));
    if (!folder) {
        log(Priority::warning, "preferences", "there is no data folder, so changes last only until the game ends");
        // The empty path stands for no folder, and the game starts all the same.
        return {};
    }
    return folder.get();
}

} // namespace

// The order matters: `devices_` needs the first pictures, which `app_` names, and `director_` is
// built on the display, speaker and files of `devices_`.
Desktop::Desktop(Options options)
    : options_(std::move(options)), app_(startHook(*this)),
      devices_({options_.fullscreen ? platform::Surface::fullscreen : platform::Surface::window, designSpace,
                options_.assets, dataFolder(), app_->firstPicturesOf(options_.scene)}),
      director_(devices_.display(), devices_.speaker(), devices_.files(), options_.seed) {
    if (options_.verbose) {
        director_.journal().setListener([this](const std::string& event) {
            fmt::print("{:.3f} {}\n", director_.time(), event);
            // Flushed line by line, or events would sit in the buffer when the output goes to a
            // pipe or a file.
            std::fflush(stdout);
        });
    }
    devices_.display().nameWindow("Pavilion Day Out", "AppIcon.png");
    SDL_StopTextInput(); // or a tablet would raise its keyboard
    fitView();
    game.whichLevel = options_.level;
    app_->launchFinished(options_.scene);
}

void Desktop::run() {
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director_.frameInterval()));
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!closed_ && !director_.hasEnded()) {
        SDL_Event event;
        if (director_.isPaused() && SDL_WaitEvent(&event)) {
            handle(event);
            // Time spent paused must not count, or the first frame afterwards would advance the
            // scene by the whole pause.
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        const Clock::time_point now = Clock::now();
        director_.advance(Seconds(now - std::exchange(lastFrame, now)).count());
        director_.draw();
        devices_.display().present();

        // With vsync the frame is over already. Without, or on a faster screen, this sets the pace.
        due = std::max(due, now - interval) + interval;
        // With an interval of 16 ms, a frame due at 100 and done at 103 makes the next due at 116,
        // so small delays do not add up. After a stall until 200 the next is due at 200, so no
        // burst of frames tries to catch up.
        std::this_thread::sleep_until(due);
    }
}

// SDL reports the first finger on a touch screen as the mouse too, so one set of events serves both.
void Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
    case SDL_MOUSEMOTION: touch(Touch::Phase::moved, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const bool pressed = event.button.state == SDL_PRESSED;
            touch(pressed ? Touch::Phase::began : Touch::Phase::ended, event.button.x, event.button.y);
        }
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            director_.keyReleased(backKey);
        }
        break;
    default: break;
    }
}

void Desktop::handleWindow(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: fitView(); break;
    // The button may be let go over another window, and its release would then not arrive here.
    case SDL_WINDOWEVENT_FOCUS_LOST: director_.cancelTouch(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: GameApp::enteredBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: GameApp::willEnterForeground(); break;
    default: break;
    }
}

void Desktop::touch(Touch::Phase phase, int x, int y) {
    const Vec2 pixel = devices_.display().toSurface({static_cast<float>(x), static_cast<float>(y)});
    const Rect surface = devices_.display().surface();
    const bool onTheGame = Rect{0, 0, surface.width, surface.height}.contains(pixel);
    // A touch must begin on the surface, but moves and releases pass from anywhere, so that one
    // dragged off it still comes to its end.
    if (onTheGame || phase != Touch::Phase::began) {
        director_.touch(phase, 0, pixel);
    }
}

void Desktop::fitView() {
    const Rect surface = devices_.display().surface();
    // Also called when the window's size changes, so the director's view keeps to the surface.
    director_.setView({"desktop", {surface.width, surface.height}});
}

void Desktop::call(HostCall call) {
    if (call == HostCall::ApplovinInterstitial) {
        storeFlag(preference::allowApplovin, true);
    } else if (call != HostCall::showMore) {
        log(Priority::debug, "host", fmt::format("{}: there are no advertisements here", methodName(call)));
    } else if (!options_.moreUrl.empty() && SDL_OpenURL(options_.moreUrl.c_str()) != 0) {
        log(Priority::warning, "host", fmt::format("cannot open {} ({})", options_.moreUrl, SDL_GetError()));
    }
}

} // namespace desktop

#include "platform/Devices.h"

#include "platform/Mixer.h"
#include "platform/PictureDecoder.h"
#include "platform/Screen.h"
#include "platform/Storage.h"

#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps a few blocks in its globals, and they would count as leaks once the driver had been unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }
// The leak check at exit would crash reading the dynamic thread-local blocks of a driver that has come and gone.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

fs::path findAssets(fs::path folder) {
    if (folder.empty()) {
        const Owned<char> base(SDL_GetBasePath());
        const fs::path program = base ? base.get() : ".";
        const fs::path installed = program / "../share/pavilion-day-out";
        folder = !isFolder(program / "assets") && isFolder(installed) ? installed : program / "assets";
    }
    if (!isFolder(folder)) {
        throw StartError(fmt::format("There is no asset folder at {}.", folder.string()));
    }
    return folder;
}

fs::path preferenceFile(const fs::path& folder) { return folder.empty() ? folder : folder / "preferences.plist"; }

/// With no display to be had, SDL settles for a driver that shows nothing.
bool drawsUnseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

} // namespace

Devices::Library::Library(const DeviceOptions& options) {
    if (options.surface == Surface::headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.ownsWindow() ? "0" : "1"); // or nobody reads the quit event
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"); // the tap that wakes the window is a tap too
    // A game in a window must not switch the whole desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, options.surface == Surface::fullscreen ? "1" : "0");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        SDL_Quit();
        throw StartError(fmt::format("SDL cannot start ({}).", SDL_GetError()));
    }
}

Devices::Library::~Library() {
    if (quits) {
        SDL_Quit();
    }
}

Devices::Devices(const DeviceOptions& options)
    : heap_(options.surface != Surface::hosted), assets_(findAssets(options.assets)), library_(options),
      firstPictures_(std::make_unique<PictureDecoder>(pathsIn(assets_, options.firstPictures))),
      files_(std::make_unique<Storage>(assets_, preferenceFile(options.dataFolder))) {
    // SDL's events start first: they look up the desktop bus's functions, which would wait while the decoder loads
    // the image library. Video only talks to the display, so it goes side by side with that.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || drawsUnseen()) {
        throw StartError("There is no display to open a window on.");
    }
    auto screen = std::make_unique<Screen>(assets_, options, std::move(firstPictures_));
    // With no sound device the dummy driver opens at once, and a replay must hear every effect from the start.
    auto mixer = std::make_unique<Mixer>(assets_, options.surface == Surface::headless);
    // Loading the sound library would hold up the first frame's drawing, which has no sound.
    screen->whenShown([this, mixer = mixer.get()] {
        heap_.settle();
        mixer->open();
    });
    display_ = std::move(screen);
    speaker_ = std::move(mixer);
}

// A sound device that is still opening, or that does not close, keeps a thread inside SDL: quitting SDL under it
// would crash the game as it ends.
Devices::~Devices() { library_.quits = !speaker_->close(); }

engine::Speaker& Devices::speaker() { return *speaker_; }

} // namespace platform

#pragma once

#include "engine/Platform.h"
#include "platform/StartingHeap.h"

#include <filesystem>
#include <stdexcept>

namespace platform {

class Mixer;
class PictureDecoder;

/// Why the game cannot start, in one sentence for whoever started it.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A painter whose screen is a window, or a surface that nobody sees. The canvas is stretched over the surface.
class Display : public engine::Painter {
public:
    /// Where the game is drawn in the window, in pixels from the top left corner.
    [[nodiscard]] virtual engine::Rect surface() const = 0;
    /// A point as the window's events give it, in pixels from the surface's top left corner.
    [[nodiscard]] virtual engine::Vec2 toSurface(engine::Vec2 inWindow) const = 0;
    virtual void present() = 0;
    /// `icon` is an asset.
    virtual void nameWindow(const std::string& title, const std::string& icon) = 0;

    // These wait for the drawing to end, and go before `present`.

    /// `pixel` is from the surface's top left corner.
    [[nodiscard]] virtual engine::Color readPixel(engine::Vec2 pixel) = 0;
    /// Why the picture is not on the disk, if it is not; no part of it is left behind then.
    [[nodiscard]] virtual std::optional<std::string> savePicture(const std::filesystem::path& file) = 0;
};

enum class Surface {
    window,     ///< As large as fits the screen, and resizable. The game keeps its shape inside it.
    fullscreen, ///< The same, filling the screen.
    hosted,     ///< Exactly the size given, inside another program, which paces the frames.
    headless,   ///< Exactly the size given, with no display and no sound device.
};

struct DeviceOptions {
    Surface surface;
    engine::Size size;                      ///< In pixels.
    std::filesystem::path assets;           ///< Empty: beside the program, or where it was installed.
    std::filesystem::path dataFolder;       ///< For the preferences; empty keeps them in memory.
    std::vector<std::string> firstPictures; ///< Assets to decode while the window opens.

    [[nodiscard]] bool ownsWindow() const { return surface == Surface::window || surface == Surface::fullscreen; }
};

/// All that the engine runs on. Only one may exist at a time.
class Devices {
public:
    /// Throws `StartError`.
    explicit Devices(const DeviceOptions& options);
    ~Devices();

    Display& display() { return *display_; }
    engine::Speaker& speaker();
    engine::Files& files() { return *files_; }

private:
    /// SDL with its events, but not yet its video.
    struct Library : engine::Service {
        explicit Library(const DeviceOptions& options);
        /// Quits SDL, unless it is to be left to the end of the process.
        ~Library() override;

        bool quits = true;
    };

    StartingHeap heap_; ///< First, so that its pages are touched while everything else starts.
    std::filesystem::path assets_;
    Library library_;
    /// The first pictures decode while SDL's video starts and the window opens; the screen takes this over.
    std::unique_ptr<PictureDecoder> firstPictures_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Mixer> speaker_;
    std::unique_ptr<engine::Files> files_;
};

} // namespace platform

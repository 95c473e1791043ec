#pragma once

#include "app/App.h"
#include "platform/Devices.h"
#include "shell/GameState.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace jni {

/// The game inside a host that drives it. A call out of order throws `std::logic_error`, and a bad argument
/// `std::invalid_argument`; neither changes anything. A value that could not be written throws `DiskError`, but stays
/// set until the game ends, and the next write tries again.
class HostedGame {
public:
    explicit HostedGame(pavilion::HostActivity& host) : app_(pavilion::startHook(host)) {}

    /// Makes the calling thread the drawing thread.
    void start(int width, int height, const std::string& assets, const std::string& dataFolder);

    // On the drawing thread.

    /// False once the game has ended itself.
    bool frame(double seconds);
    void touch(int phase, int finger, engine::Vec2 pixel);
    void keyReleased(int keyCode) { onDrawingThread().director.keyReleased(keyCode); }
    void pause();
    void resume();

    // On any thread.

    [[nodiscard]] bool getBool(const std::string& key) const;
    [[nodiscard]] float getFloat(const std::string& key) const;
    /// Return once the value is on the disk.
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);

private:
    struct Running {
        explicit Running(const platform::DeviceOptions& options);

        platform::Devices devices;
        engine::Director director;
        std::thread::id drawingThread = std::this_thread::get_id();
    };

    [[nodiscard]] Running& running() const;
    [[nodiscard]] Running& onDrawingThread() const;
    [[nodiscard]] engine::PreferenceStore& storeOf(const std::string& key, pavilion::preference::Kind kind) const;
    void store(const std::string& key, const engine::Property& value);

    std::unique_ptr<pavilion::GameApp> app_;
    std::mutex starting_;
    std::unique_ptr<Running> owned_;
    std::atomic<Running*> running_ = nullptr; ///< Set once `owned_` is ready for other threads.
    bool inFrame_ = false;
};

} // namespace jni

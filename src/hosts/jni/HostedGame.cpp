/*
 * Runs the game for a host that supplies the frames, the touches and the pauses. `start` builds
 * the devices and the director, then publishes them through `running_`, and the calls that need
 * the game throw until that is done. Drawing and input go through `onDrawingThread`, which refuses
 * other threads, while preferences go through `running` and may come from any thread.
 */
#include "hosts/jni/HostedGame.h"

#include "engine/Log.h"
#include "hosts/jni/Java.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <utility>

namespace jni {

using namespace engine;
namespace preference = pavilion::preference;

namespace {

constexpr int largestSide = 8192;

/// As the host numbers them. The last is a cancelled touch.
constexpr std::array phases{Touch::Phase::began, Touch::Phase::moved, Touch::Phase::ended, Touch::Phase::ended};

/// The game calls its host in the middle of a frame, and the host could call back.
class InFrame final : Service {
public:
    // A throw here leaves the flag set, which is right: the destructor of an unfinished object
    // does not run, and the outer frame still owns the flag and clears it at its own end.
    explicit InFrame(bool& flag) : flag_(flag) {
        if (std::exchange(flag_, true)) {
            throw std::logic_error("a frame cannot be run from inside a frame");
        }
    }
    ~InFrame() override { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

// `devices` is declared before `director` and so is made first, which matters because the director
// is built from its display, speaker and files.
HostedGame::Running::Running(const platform::DeviceOptions& options)
    : devices(options), director(devices.display(), devices.speaker(), devices.files(), std::random_device{}()) {
    director.setView({"hosted", options.size});
}

void HostedGame::start(int width, int height, const std::string& assets, const std::string& dataFolder) {
    // Two threads that start at once take turns, so the second finds `running_` set and is
    // refused.
    const std::scoped_lock lock(starting_);
    if (running_) {
        throw std::logic_error("the game has been started already");
    }
    // Checking the smaller and the larger side covers both: 8192 by 1 passes, while 8193 by 600
    // and 600 by 0 are refused.
    if (std::min(width, height) < 1 || std::max(width, height) > largestSide) {
        throw std::invalid_argument(fmt::format("a side of the surface must be 1 to {} pixels", largestSide));
    }
    // The devices would keep the preferences in memory only, while every set told the host they were on the disk.
    if (dataFolder.empty()) {
        throw std::invalid_argument("the data folder is empty");
    }
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    // Held locally until everything has worked. If the construction or `launchFinished` throws,
    // `running_` is still null and the game does not count as started.
    auto fresh = std::make_unique<Running>(platform::DeviceOptions{
        platform::Surface::hosted, size, assets, dataFolder, app_->firstPicturesOf(pavilion::SceneId::StartScreen)});
    app_->launchFinished();
    owned_ = std::move(fresh);
    // Stored last, so a thread that sees the pointer also sees the finished object behind it.
    running_ = owned_.get();
}

bool HostedGame::frame(double seconds) {
    auto& [devices, director, thread] = onDrawingThread();
    // Taken after the thread check, so only the drawing thread touches this plain flag.
    const InFrame inFrame(inFrame_);
    director.advance(seconds);
    // The host's process outlives the game. And a host may pause from inside a call, before the frame's last sounds.
    if (director.hasEnded() || director.isPaused()) {
        pavilion::GameApp::enteredBackground();
    }
    director.draw();
    devices.display().present();
    // Read after drawing, so the frame in which the game ends is still shown before the host hears
    // false.
    return !director.hasEnded();
}

void HostedGame::touch(int phase, int finger, Vec2 pixel) {
    // There are four phases, so 3 is accepted as a cancelled touch and ends it, while 4 and -1 are
    // refused.
    if (phase < 0 || phase >= std::ssize(phases)) {
        throw std::invalid_argument(fmt::format("{} is no phase of a touch", phase));
    }
    onDrawingThread().director.touch(phases.at(phase), finger, pixel);
}

void HostedGame::pause() {
    Running& game = onDrawingThread();
    pavilion::GameApp::enteredBackground();
    // The process may be ended at any time from now on, so a write that failed before is tried again.
    if (!game.director.preferences().flushAndWait()) {
        log(Priority::warning, "preferences", "the game's last changes could not be stored; the log says why");
    }
}

void HostedGame::resume() {
    // Called only for its checks: it throws before the start or on the wrong thread.
    std::ignore = onDrawingThread();
    pavilion::GameApp::willEnterForeground();
}

bool HostedGame::getBool(const std::string& key) const { return storeOf(key, preference::Kind::flag).getBool(key); }

float HostedGame::getFloat(const std::string& key) const {
    return storeOf(key, preference::Kind::number).getFloat(key);
}

void HostedGame::setBool(const std::string& key, bool value) { store(key, value); }

void HostedGame::setFloat(const std::string& key, float value) { store(key, double{value}); }

void HostedGame::store(const std::string& key, const Property& value) {
    // The refusal comes before `running`, so a bad key or value is reported as such even when the
    // game has not started.
    if (const auto refusal = preference::refusal(key, value)) {
        throw std::invalid_argument(*refusal);
    }
    PreferenceStore& store = running().director.preferences();
    if (const bool* flag = std::get_if<bool>(&value)) {
        store.setBool(key, *flag);
    } else {
        store.setFloat(key, static_cast<float>(std::get<double>(value)));
    }
    // The value is already set in the store by now, so a failed write loses nothing while the game
    // runs.
    if (!store.flushAndWait()) {
        throw DiskError(fmt::format("the preferences could not be written to the disk, so \"{}\" is kept only until "
                                    "the game ends unless a later write succeeds; the log says why",
                                    key));
    }
}

HostedGame::Running& HostedGame::running() const {
    if (!running_) {
        throw std::logic_error("the game has not been started");
    }
    return *running_;
}

HostedGame::Running& HostedGame::onDrawingThread() const {
    // `running` is asked first, so a game that has not started is reported as that and not as a
    // wrong thread.
    if (running().drawingThread != std::this_thread::get_id()) {
        throw std::logic_error("this must be called on the thread that started the game");
    }
    return running();
}

PreferenceStore& HostedGame::storeOf(const std::string& key, preference::Kind kind) const {
    // The kind must match as well as the key: `getFloat` with the key of a flag throws.
    if (preference::kindOf(key) != kind) {
        throw std::invalid_argument(fmt::format("\"{}\" is not one of the game's {}", key,
                                                kind == preference::Kind::number ? "numbers" : "flags"));
    }
    return running().director.preferences();
}

} // namespace jni

#include "platform/Mixer.h"
#include "platform/Devices.h"

#include "support/Silence.h"
#include "support/TemporaryFolder.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace platform {
namespace {

/// A sound server that never answers: the disk driver opens its file for writing, and a pipe that nobody reads holds
/// that open up until somebody does.
class StalledDevice : public testing::Test {
protected:
    StalledDevice() {
        assets.write("tune.wav", silence(0.25));
        assets.write("click.wav", silence(0.25));
        mkfifo(device.c_str(), 0600);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
    }
    ~StalledDevice() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// The device answers at last, and gives the end that it is heard from, which nobody reads.
    [[nodiscard]] int answer() const { return open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

    TemporaryFolder assets;
    std::filesystem::path device = assets.path() / "device";
};

// Each in a process of its own, since the thread that opens the device waits for as long as the process lives. A
// slip shows as a hang, which the alarm ends.
TEST_F(StalledDevice, NothingWaitsForItNotEvenTheEnd) {
    const auto body = [this] {
        alarm(10);
        {
            Mixer mixer(assets.path(), false);
            mixer.open();
            mixer.setMusicVolume(0.5f);
            const bool musicKept = mixer.playMusic("tune.wav");
            const auto effect = mixer.playEffect(1, "click.wav", false);
            const auto missing = mixer.playEffect(2, "absent.wav", false);
            mixer.stopEffect(1);
            mixer.pauseEffects(true);
            mixer.pauseMusic(true);
            mixer.pauseMusic(false);
            mixer.releaseEffects();
            mixer.update();
            if (!musicKept || effect != 0.0 || missing || mixer.isOpen() || mixer.playMusic("absent.wav")) {
                std::exit(1);
            }
        }
        std::exit(0);
    };
    EXPECT_EXIT(body(), testing::ExitedWithCode(0), "");
}

TEST_F(StalledDevice, TheMusicAskedForMeanwhileStartsWhenItOpensAndEffectsPlayFromThen) {
    const auto body = [this] {
        alarm(10);
        Mixer mixer(assets.path(), false);
        mixer.open();
        mixer.setMusicVolume(0.5f);
        mixer.playMusic("tune.wav");
        mixer.pauseMusic(true);
        if (answer() < 0) {
            std::exit(2);
        }
        while (!mixer.isOpen()) {
            mixer.update();
            std::this_thread::yield();
        }
        const bool pausedMusic = Mix_PlayingMusic() == 1 && Mix_PausedMusic() == 1 && Mix_VolumeMusic(-1) == 64;
        mixer.pauseMusic(false);
        const auto effect = mixer.playEffect(1, "click.wav", false);
        std::exit(pausedMusic && Mix_PausedMusic() == 0 && effect && *effect > 0.2 && Mix_Playing(-1) == 1 ? 0 : 1);
    };
    EXPECT_EXIT(body(), testing::ExitedWithCode(0), "");
}

/// Whether a thread of this process waits in a write: SDL's, to a device that takes no more.
bool aWriteWaits() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream calls(task.path() / "syscall");
        std::string number;
        calls >> number;
        if (number == std::to_string(SYS_write)) {
            return true;
        }
    }
    return false;
}

TEST_F(StalledDevice, ADeviceThatStopsTakingSoundIsLeftOpenAndTheEndDoesNotWaitForIt) {
    const auto body = [this] {
        alarm(10);
        Mixer mixer(assets.path(), false);
        mixer.open();
        mixer.playMusic("tune.wav");
        const int heard = answer();
        fcntl(heard, F_SETPIPE_SZ, 4096); // full after the device's first write
        while (!mixer.isOpen() || !aWriteWaits()) {
            mixer.update();
            std::this_thread::yield();
        }
        const bool leftOpen = mixer.close();
        // As the game ends once it has left a device: the streams that the device writes to are not flushed.
        std::_Exit(leftOpen && isSoundLeftOpen() ? 0 : 1);
    };
    EXPECT_EXIT(body(), testing::ExitedWithCode(0), "does not close");
}

TEST_F(StalledDevice, ADeviceThatOpensAsTheGameEndsFindsSdlAsItWas) {
    const auto body = [this] {
        alarm(10);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        {
            Devices devices({Surface::hosted, {64, 64}, assets.path()});
            devices.display().clear(nullptr, {});
            devices.display().present(); // which starts opening the device
        }
        const int heard = answer();
        // Once sound comes through, the device has opened and SDL's own thread is at work.
        char sound[256];
        while (read(heard, sound, sizeof sound) <= 0) {
            std::this_thread::yield();
        }
        std::_Exit(isSoundLeftOpen() ? 0 : 1);
    };
    EXPECT_EXIT(body(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace platform

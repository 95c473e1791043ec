#include "platform/Mixer.h"

#include "support/Silence.h"
#include "support/TemporaryFolder.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

    /// The device answers at last.
    void answer() const { ASSERT_GE(open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), 0); }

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
        answer();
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

} // namespace
} // namespace platform

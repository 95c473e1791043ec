#pragma once

#include "engine/Platform.h"
#include "platform/Codecs.h"
#include "platform/Sdl.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

namespace platform {

/// Whether a sound device has been left to the end of the process, which must then come without flushing the streams
/// that are not the game's own: one of them may be the device's, and wait for ever.
bool isSoundLeftOpen();

/// Without a sound device it does all the same, unheard. Nothing waits for the device to open, unless asked to.
class Mixer final : public engine::Speaker {
public:
    /// With `waitsForDevice`, whatever needs the device waits for it: for a driver that cannot stall, so that what
    /// is played from the very start is heard, and lasts as long as it does.
    Mixer(std::filesystem::path assets, bool waitsForDevice);
    /// Closes the device, unless it is still opening or does not close in a moment: then it is left to the end of the
    /// process, as the rest of SDL must be.
    ~Mixer() override;

    /// Loads the sound library, and starts opening the device on a thread of its own, if nothing has yet. Looking
    /// for a device can take longer than a frame, or for ever. The library loads on this thread, between frames:
    /// while one loads, every thread that the renderer draws with waits for it.
    void open();
    [[nodiscard]] bool isOpen() const { return device_ == Device::open; }
    /// Lets go of the device, if it can within `patience`: true if it is left to the end of the process, after which
    /// SDL must not be quit while the process lasts, since a thread of it may still be at work.
    bool close(std::chrono::milliseconds patience = std::chrono::milliseconds(200));

    std::optional<double> playEffect(engine::EffectId id, const std::string& file, bool looping) override;
    void stopEffect(engine::EffectId id) override;
    void pauseEffects(bool paused) override;
    void releaseEffects() override;

    bool playMusic(const std::string& file) override;
    void setMusicVolume(float volume) override;
    void pauseMusic(bool paused) override;

    void update() override { takeDevice(false); }

private:
    static constexpr int channelCount = 24;

    enum class Device {
        notAsked,
        opening,
        open,
        silent, ///< There is no sound library.
        closed,
        leftOpen, ///< To the end of the process.
    };
    struct Opening;

    /// Null until the device is open, and without the library.
    const SoundCodecs* device();
    /// Takes the device, if it has opened: then the music asked for meanwhile starts.
    void takeDevice(bool waiting);
    bool startMusic(const SoundCodecs& sound);
    void leaveOpen();
    [[nodiscard]] bool opensLater() const { return device_ == Device::notAsked || device_ == Device::opening; }

    struct Freeing {
        void operator()(Mix_Chunk* chunk) const { soundCodecs()->freeChunk(chunk); }
        void operator()(Mix_Music* music) const { soundCodecs()->freeMusic(music); }
    };

    std::filesystem::path assets_;
    bool waitsForDevice_;
    struct Effect {
        std::unique_ptr<Mix_Chunk, Freeing> chunk; ///< Null if the file is missing or corrupt.
        std::uint64_t lastPlayed = 0;
    };

    [[nodiscard]] bool isPlaying(const SoundCodecs& sound, const Mix_Chunk& chunk) const;

    std::map<std::string, Effect> effects_;
    std::uint64_t plays_ = 0;
    std::array<engine::EffectId, channelCount> lastOnChannel_{};
    std::unique_ptr<Mix_Music, Freeing> music_;
    /// What the music is to be, kept until the device is open.
    std::string musicFile_;
    int musicVolume_ = MIX_MAX_VOLUME;
    bool musicPaused_ = false;
    Device device_ = Device::notAsked;
    std::shared_ptr<Opening> opening_;   ///< Shared with the thread that opens the device, which may outlive this.
    const SoundCodecs* sound_ = nullptr; ///< While the device is open.
};

} // namespace platform

#pragma once

#include "engine/Platform.h"
#include "platform/Codecs.h"
#include "platform/Sdl.h"

#include <array>
#include <filesystem>
#include <future>
#include <optional>

namespace platform {

/// Without a sound device it does all the same, unheard.
class Mixer final : public engine::Speaker {
public:
    explicit Mixer(std::filesystem::path assets);
    ~Mixer() override;

    /// Loads the sound library, and starts opening the device on a thread of its own, if nothing has yet. Looking
    /// for a device can take longer than a frame. The library loads on this thread, between frames: while one loads,
    /// every thread that the renderer draws with waits for it.
    void open();

    std::optional<double> playEffect(engine::EffectId id, const std::string& file, bool looping) override;
    void stopEffect(engine::EffectId id) override;
    void pauseEffects(bool paused) override;
    void releaseEffects() override;

    bool playMusic(const std::string& file) override;
    void setMusicVolume(float volume) override;
    void pauseMusic(bool paused) override;

private:
    static constexpr int channelCount = 24;

    /// Whatever needs the device first waits for it. Null without the library.
    const SoundCodecs* device();
    [[nodiscard]] bool isOpen() const;

    struct Freeing {
        void operator()(Mix_Chunk* chunk) const { soundCodecs()->freeChunk(chunk); }
        void operator()(Mix_Music* music) const { soundCodecs()->freeMusic(music); }
    };

    std::filesystem::path assets_;
    struct Effect {
        std::unique_ptr<Mix_Chunk, Freeing> chunk; ///< Null if the file is missing or corrupt.
        std::uint64_t lastPlayed = 0;
    };

    [[nodiscard]] bool isPlaying(const SoundCodecs& sound, const Mix_Chunk& chunk) const;

    std::map<std::string, Effect> effects_;
    std::uint64_t plays_ = 0;
    std::array<engine::EffectId, channelCount> lastOnChannel_{};
    std::unique_ptr<Mix_Music, Freeing> music_;
    std::optional<std::future<const SoundCodecs*>> opening_; ///< Empty until asked for; invalid once it is open.
    const SoundCodecs* sound_ = nullptr;
};

} // namespace platform

#include "platform/Mixer.h"

#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <future>

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int bytesPerSecond = sampleRate * 2 * static_cast<int>(sizeof(Sint16));
/// The clicks and chimes that every scene plays stay decoded from one scene to the next.
constexpr std::size_t bytesKept = 4 << 20;

bool openDevice() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
}

void openDeviceOrSilence(int channels) {
    if (!openDevice()) {
        engine::log(engine::Priority::warning, "sound", "there is no sound device, so the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice();
    }
    Mix_AllocateChannels(channels);
    SDL_TLSCleanup(); // what SDL noted of its errors, as this thread is not one of SDL's
}

} // namespace

// Looking for a device can take longer than the whole first frame, which has no sound.
Mixer::Mixer(std::filesystem::path assets)
    : assets_(std::move(assets)), opening_(std::async(std::launch::async, openDeviceOrSilence, channelCount)) {}

Mixer::~Mixer() {
    awaitDevice();
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::awaitDevice() {
    if (opening_.valid()) {
        opening_.get();
    }
}

std::optional<double> Mixer::playEffect(engine::EffectId id, const std::string& file, bool looping) {
    awaitDevice();
    // A file that failed is not tried again: the decoder would complain at every tap.
    const auto [entry, isNew] = effects_.try_emplace(file);
    Owned<Mix_Chunk>& effect = entry->second.chunk;
    if (isNew) {
        effect.reset(Mix_LoadWAV((assets_ / file).c_str()));
    }
    entry->second.lastPlayed = ++plays_;
    if (!effect) {
        return std::nullopt;
    }
    // With every channel taken, one more sound would not be missed.
    if (const int channel = Mix_PlayChannel(-1, effect.get(), looping ? -1 : 0); channel >= 0) {
        lastOnChannel_.at(channel) = id;
    }
    return static_cast<double>(effect->alen) / bytesPerSecond;
}

void Mixer::stopEffect(engine::EffectId id) {
    awaitDevice();
    if (const auto* found = std::ranges::find(lastOnChannel_, id); found != lastOnChannel_.end()) {
        Mix_HaltChannel(static_cast<int>(found - lastOnChannel_.begin()));
    }
}

// Until the device is open nothing plays, so there is nothing to pause or resume.
bool Mixer::isOpen() const {
    return !opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Mixer::pauseEffects(bool paused) {
    if (isOpen()) {
        awaitDevice();
        (paused ? Mix_Pause : Mix_Resume)(-1);
    }
}

bool Mixer::isPlaying(const Mix_Chunk& chunk) const {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == &chunk) {
            return true;
        }
    }
    return false;
}

void Mixer::releaseEffects() {
    awaitDevice();
    std::vector<std::map<std::string, Effect>::iterator> idle;
    for (auto entry = effects_.begin(); entry != effects_.end(); ++entry) {
        if (entry->second.chunk && !isPlaying(*entry->second.chunk)) {
            idle.push_back(entry);
        }
    }
    std::ranges::sort(idle, std::greater{}, [](const auto& entry) { return entry->second.lastPlayed; });
    std::size_t kept = 0;
    for (const auto& entry : idle) {
        kept += entry->second.chunk->alen;
        if (kept > bytesKept) {
            effects_.erase(entry);
        }
    }
}

bool Mixer::playMusic(const std::string& file) {
    awaitDevice();
    music_.reset(Mix_LoadMUS((assets_ / file).c_str()));
    return music_ && Mix_PlayMusic(music_.get(), -1) == 0;
}

void Mixer::setMusicVolume(float volume) {
    awaitDevice();
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::pauseMusic(bool paused) {
    if (isOpen()) {
        awaitDevice();
        (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }
}

} // namespace platform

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

bool openDevice(const SoundCodecs& sound) {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           sound.openAudioDevice(sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
}

const SoundCodecs* openDeviceOrSilence(const SoundCodecs* sound, int channels) {
    if (sound && !openDevice(*sound)) {
        engine::log(engine::Priority::warning, "sound", "there is no sound device, so the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice(*sound);
    }
    if (sound) {
        sound->allocateChannels(channels);
    }
    SDL_TLSCleanup(); // what SDL noted of its errors, as this thread is not one of SDL's
    return sound;
}

} // namespace

Mixer::Mixer(std::filesystem::path assets) : assets_(std::move(assets)) {}

Mixer::~Mixer() {
    if (const SoundCodecs* sound = opening_ ? device() : nullptr) {
        music_.reset();
        effects_.clear();
        sound->closeAudio();
        sound->quit();
    }
}

void Mixer::open() {
    if (!opening_) {
        opening_ = std::async(std::launch::async, openDeviceOrSilence, soundCodecs(), channelCount);
    }
}

const SoundCodecs* Mixer::device() {
    open();
    if (opening_->valid()) {
        sound_ = opening_->get();
    }
    return sound_;
}

// Until the device is open nothing plays, so there is nothing to pause or resume.
bool Mixer::isOpen() const {
    return opening_ && (!opening_->valid() || opening_->wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

std::optional<double> Mixer::playEffect(engine::EffectId id, const std::string& file, bool looping) {
    const SoundCodecs* sound = device();
    if (!sound) {
        return std::nullopt;
    }
    // A file that failed is not tried again: the decoder would complain at every tap.
    const auto [entry, isNew] = effects_.try_emplace(file);
    auto& effect = entry->second.chunk;
    if (isNew) {
        effect.reset(sound->loadWave(SDL_RWFromFile((assets_ / file).c_str(), "rb"), 1));
    }
    entry->second.lastPlayed = ++plays_;
    if (!effect) {
        return std::nullopt;
    }
    // With every channel taken, one more sound would not be missed.
    if (const int channel = sound->playChannel(-1, effect.get(), looping ? -1 : 0, -1); channel >= 0) {
        lastOnChannel_.at(channel) = id;
    }
    return static_cast<double>(effect->alen) / bytesPerSecond;
}

void Mixer::stopEffect(engine::EffectId id) {
    const SoundCodecs* sound = device();
    if (const auto* found = std::ranges::find(lastOnChannel_, id); sound && found != lastOnChannel_.end()) {
        sound->haltChannel(static_cast<int>(found - lastOnChannel_.begin()));
    }
}

void Mixer::pauseEffects(bool paused) {
    if (const SoundCodecs* sound = isOpen() ? device() : nullptr) {
        (paused ? sound->pause : sound->resume)(-1);
    }
}

bool Mixer::isPlaying(const SoundCodecs& sound, const Mix_Chunk& chunk) const {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (sound.playing(channel) && sound.chunkOn(channel) == &chunk) {
            return true;
        }
    }
    return false;
}

void Mixer::releaseEffects() {
    const SoundCodecs* sound = device();
    if (!sound) {
        return;
    }
    std::vector<std::map<std::string, Effect>::iterator> idle;
    for (auto entry = effects_.begin(); entry != effects_.end(); ++entry) {
        if (entry->second.chunk && !isPlaying(*sound, *entry->second.chunk)) {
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
    const SoundCodecs* sound = device();
    if (!sound) {
        return false;
    }
    music_.reset(sound->loadMusic((assets_ / file).c_str()));
    return music_ && sound->playMusic(music_.get(), -1) == 0;
}

void Mixer::setMusicVolume(float volume) {
    if (const SoundCodecs* sound = device()) {
        sound->musicVolume(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
}

void Mixer::pauseMusic(bool paused) {
    if (const SoundCodecs* sound = isOpen() ? device() : nullptr) {
        (paused ? sound->pauseMusic : sound->resumeMusic)();
    }
}

} // namespace platform

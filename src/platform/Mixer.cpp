#include "platform/Mixer.h"

#include "engine/Log.h"
#include "engine/Threads.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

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

std::atomic<bool> soundLeftOpen = false;

} // namespace

bool isSoundLeftOpen() { return soundLeftOpen; }

struct Mixer::Opening {
    std::mutex mutex;
    std::condition_variable opened;
    bool isDone = false;
    const SoundCodecs* sound = nullptr;
};

Mixer::Mixer(std::filesystem::path assets, bool waitsForDevice)
    : assets_(std::move(assets)), waitsForDevice_(waitsForDevice) {}

Mixer::~Mixer() { close(); }

bool Mixer::close(std::chrono::milliseconds patience) {
    takeDevice(waitsForDevice_);
    switch (device_) {
    case Device::open: break;
    case Device::opening:
        // The thread that opens it carries on inside SDL for as long as the device keeps it waiting.
        opening_.reset();
        leaveOpen();
        return true;
    case Device::leftOpen: return true;
    default: device_ = Device::closed; return false;
    }
    music_.reset();
    effects_.clear();
    const SoundCodecs* sound = std::exchange(sound_, nullptr);
    // Closing waits for SDL's sound thread, which a device that has stopped taking sound holds in its write for ever.
    auto closing = std::make_shared<std::promise<void>>();
    std::future<void> closed = closing->get_future();
    engine::startThread<std::thread>([closing, sound] {
        sound->closeAudio();
        SDL_TLSCleanup();
        closing->set_value();
    }).detach();
    if (closed.wait_for(patience) != std::future_status::ready) {
        engine::log(engine::Priority::warning, "sound", "the sound device does not close, so it is left as it is");
        leaveOpen();
        return true;
    }
    sound->quit();
    device_ = Device::closed;
    return false;
}

void Mixer::leaveOpen() {
    device_ = Device::leftOpen;
    soundLeftOpen = true;
}

void Mixer::open() {
    if (device_ != Device::notAsked) {
        return;
    }
    device_ = Device::opening;
    opening_ = std::make_shared<Opening>();
    engine::startThread<std::thread>([opening = opening_, sound = soundCodecs()] {
        const SoundCodecs* opened = openDeviceOrSilence(sound, channelCount);
        const std::scoped_lock lock(opening->mutex);
        opening->sound = opened;
        opening->isDone = true;
        opening->opened.notify_all();
    }).detach();
}

const SoundCodecs* Mixer::device() {
    if (waitsForDevice_) {
        open();
    }
    takeDevice(waitsForDevice_);
    return sound_;
}

void Mixer::takeDevice(bool waiting) {
    if (device_ != Device::opening) {
        return;
    }
    {
        std::unique_lock lock(opening_->mutex);
        if (waiting) {
            opening_->opened.wait(lock, [this] { return opening_->isDone; });
        }
        if (!opening_->isDone) {
            return;
        }
        sound_ = opening_->sound;
    }
    opening_.reset();
    device_ = sound_ ? Device::open : Device::silent;
    if (sound_) {
        sound_->musicVolume(musicVolume_);
        if (!musicFile_.empty() && !startMusic(*sound_)) {
            engine::log(engine::Priority::warning, "sound", musicFile_ + " is missing or corrupt");
        }
        if (musicPaused_) {
            sound_->pauseMusic();
        }
    }
}

std::optional<double> Mixer::playEffect(engine::EffectId id, const std::string& file, bool looping) {
    const SoundCodecs* sound = device();
    if (!sound) {
        // Until the device opens nothing is heard, yet a file that is there is no missing sound.
        return opensLater() && RegularFile(assets_ / file).isOpen() ? std::optional(0.0) : std::nullopt;
    }
    // A file that failed is not tried again: the decoder would complain at every tap.
    const auto [entry, isNew] = effects_.try_emplace(file);
    auto& effect = entry->second.chunk;
    if (isNew) {
        SDL_RWops* stream = RegularFile(assets_ / file).release();
        effect.reset(stream ? sound->loadWave(stream, 1) : nullptr);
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
    if (const auto* found = std::ranges::find(lastOnChannel_, id); sound_ && found != lastOnChannel_.end()) {
        sound_->haltChannel(static_cast<int>(found - lastOnChannel_.begin()));
    }
}

// Until the device is open nothing plays, so there is nothing to pause or resume.
void Mixer::pauseEffects(bool paused) {
    takeDevice(false);
    if (sound_) {
        (paused ? sound_->pause : sound_->resume)(-1);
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
    if (!sound_) {
        return;
    }
    std::vector<std::map<std::string, Effect>::iterator> idle;
    for (auto entry = effects_.begin(); entry != effects_.end(); ++entry) {
        if (entry->second.chunk && !isPlaying(*sound_, *entry->second.chunk)) {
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
        // Started when the device opens. A file that is not there is missing now, not then.
        musicFile_ = opensLater() && RegularFile(assets_ / file).isOpen() ? file : "";
        return !musicFile_.empty();
    }
    musicFile_ = file;
    return startMusic(*sound);
}

bool Mixer::startMusic(const SoundCodecs& sound) {
    SDL_RWops* stream = RegularFile(assets_ / musicFile_).release();
    music_.reset(stream ? sound.loadMusic(stream, 1) : nullptr);
    return music_ && sound.playMusic(music_.get(), -1) == 0;
}

void Mixer::setMusicVolume(float volume) {
    musicVolume_ = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (sound_) {
        sound_->musicVolume(musicVolume_);
    }
}

void Mixer::pauseMusic(bool paused) {
    musicPaused_ = paused;
    takeDevice(false);
    if (sound_) {
        (paused ? sound_->pauseMusic : sound_->resumeMusic)();
    }
}

} // namespace platform

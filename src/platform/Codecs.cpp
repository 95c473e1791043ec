/*
 * Loads SDL's image and sound libraries while the program runs and looks up their functions by
 * name. Each accessor does this on its first call and keeps the outcome, so later calls only
 * return a pointer to the same table, or null.
 */
#include "platform/Codecs.h"

#include "engine/Log.h"

#include <fmt/core.h>

#include <optional>

namespace platform {
namespace {

/// Left loaded until the process ends, as SDL's own libraries are.
void* load(const char* name) {
    void* library = SDL_LoadObject(name);
    if (!library) {
        engine::log(engine::Priority::warning, "assets", fmt::format("{} cannot be loaded ({})", name, SDL_GetError()));
    }
    return library;
}

// The type comes from the variable that is filled in, and the cast accepts any. The name and the
// member must therefore be matched by hand.
template <class Function> bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

} // namespace

const ImageCodecs* imageCodecs() {
    // A local static is initialised once, even if several threads arrive together; the others wait
    // for it. A failure is kept as well, so loading is not tried again.
    static const std::optional<ImageCodecs> codecs = []() -> std::optional<ImageCodecs> {
        void* library = load("libSDL2_image-2.0.so.0");
        ImageCodecs found;
        decltype(&IMG_Init) init = nullptr;
        // The library is tested first, which keeps a null one from being searched. One missing
        // function gives up the whole table, so callers need not test single pointers.
        if (!library || !find(library, "IMG_Init", init) || !find(library, "IMG_LoadTyped_RW", found.load) ||
            !find(library, "IMG_SavePNG_RW", found.savePng)) {
            return std::nullopt;
        }
        init(IMG_INIT_PNG);
        return found;
    }();
    return codecs ? &*codecs : nullptr;
}

const SoundCodecs* soundCodecs() {
    static const std::optional<SoundCodecs> codecs = []() -> std::optional<SoundCodecs> {
        void* library = load("libSDL2_mixer-2.0.so.0");
        SoundCodecs found;
        // This only fills the table. Opening the sound device is left to the caller, through
        // openAudioDevice.
        if (!library || !find(library, "Mix_OpenAudioDevice", found.openAudioDevice) ||
            !find(library, "Mix_AllocateChannels", found.allocateChannels) ||
            !find(library, "Mix_CloseAudio", found.closeAudio) || !find(library, "Mix_Quit", found.quit) ||
            !find(library, "Mix_LoadWAV_RW", found.loadWave) || !find(library, "Mix_FreeChunk", found.freeChunk) ||
            !find(library, "Mix_PlayChannelTimed", found.playChannel) ||
            !find(library, "Mix_HaltChannel", found.haltChannel) || !find(library, "Mix_Pause", found.pause) ||
            !find(library, "Mix_Resume", found.resume) || !find(library, "Mix_Playing", found.playing) ||
            !find(library, "Mix_GetChunk", found.chunkOn) || !find(library, "Mix_LoadMUS_RW", found.loadMusic) ||
            !find(library, "Mix_FreeMusic", found.freeMusic) || !find(library, "Mix_PlayMusic", found.playMusic) ||
            !find(library, "Mix_VolumeMusic", found.musicVolume) ||
            !find(library, "Mix_PauseMusic", found.pauseMusic) ||
            !find(library, "Mix_ResumeMusic", found.resumeMusic)) {
            return std::nullopt;
        }
        return found;
    }();
    return codecs ? &*codecs : nullptr;
}

} // namespace platform

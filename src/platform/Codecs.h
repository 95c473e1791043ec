#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

namespace platform {

// SDL's image and sound libraries bring dozens of others with them, which would take a child a good part of the
// first frame to wait for: they are loaded by the thread that first needs them, and found here.

// The loaders take streams, which `RegularFile` opens: a path could name a pipe, and hold the loader up for ever.

struct ImageCodecs {
    /// Given the file's extension, as a kind of file with no signature of its own is known only by that.
    decltype(&IMG_LoadTyped_RW) load = nullptr;
    decltype(&IMG_SavePNG_RW) savePng = nullptr;
};

struct SoundCodecs {
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWave = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_GetChunk) chunkOn = nullptr;
    decltype(&Mix_LoadMUS_RW) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_VolumeMusic) musicVolume = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
};

/// Null if the library cannot be loaded, which is said once.
const ImageCodecs* imageCodecs();
const SoundCodecs* soundCodecs();

} // namespace platform

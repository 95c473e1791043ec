#pragma once

#include "engine/Platform.h"
#include "platform/Sdl.h"

#include <filesystem>

namespace platform {

struct Picture final : engine::Texture {
    Owned<SDL_Texture> texture;
};

/// Null if the file is missing or corrupt.
std::shared_ptr<Picture> readPicture(SDL_Renderer& renderer, const std::filesystem::path& file);

} // namespace platform

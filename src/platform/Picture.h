#pragma once

#include "engine/Platform.h"
#include "platform/Sdl.h"

#include <filesystem>

namespace platform {

struct Picture final : engine::Texture {
    Owned<SDL_Texture> texture;
    /// Uploaded when the picture is first drawn, so that showing a new picture costs the game's logic nothing.
    Owned<SDL_Surface> pixels;

    /// Null if it cannot be drawn. On the renderer's thread.
    SDL_Texture* drawable(SDL_Renderer& renderer);
};

/// Pixels read from a file and made ready for the renderer. Any thread may decode one.
struct DecodedPicture {
    Owned<SDL_Surface> surface; ///< Null if the file is missing or corrupt.
    engine::Rect inked;
    bool opaque = false;

    [[nodiscard]] std::size_t bytes() const {
        return surface ? static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h) : 0;
    }
};

DecodedPicture decodePicture(const std::filesystem::path& file);
/// Null if the picture could not be decoded, or is too large to draw.
std::unique_ptr<Picture> makePicture(SDL_Renderer& renderer, DecodedPicture decoded);

} // namespace platform

#pragma once

#include "engine/Platform.h"
#include "platform/Sdl.h"

#include <filesystem>
#include <future>

namespace platform {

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
/// A PNG file's size, read from its header alone; none for another kind of file, or one that cannot be read.
std::optional<engine::Size> sizeOfPicture(const std::filesystem::path& file);

class Picture final : public engine::Texture {
public:
    /// A canvas to draw into.
    Picture(SDL_Renderer& renderer, engine::Size size);
    /// Null if it could not be decoded, or is too large to draw.
    static std::unique_ptr<Picture> decoded(SDL_Renderer& renderer, DecodedPicture decoded);
    /// Null if it is too large to draw. It waits for its pixels when they are first needed.
    static std::unique_ptr<Picture> decoding(SDL_Renderer& renderer, std::filesystem::path file, engine::Size size,
                                             std::future<DecodedPicture> pixels);

    void awaitPixels() override;
    /// Whether its pixels are decoded and can be uploaded without waiting.
    [[nodiscard]] bool isDecoded() const;
    /// Whether it has pixels that are not yet on the renderer: false for a canvas, or once uploaded.
    [[nodiscard]] bool hasPixelsToUpload() const { return decoding_.valid() || pixels_; }
    /// Null if it cannot be drawn. On the renderer's thread; uploaded when first asked for, so that showing a new
    /// picture costs the game's logic nothing.
    SDL_Texture* drawable(SDL_Renderer& renderer);

private:
    Picture() = default;
    void take(DecodedPicture decoded);

    std::filesystem::path file_;
    std::future<DecodedPicture> decoding_;
    Owned<SDL_Surface> pixels_;
    Owned<SDL_Texture> texture_;
};

} // namespace platform

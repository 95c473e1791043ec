#pragma once

#include "engine/Platform.h"
#include "platform/Sdl.h"

#include <filesystem>
#include <future>
#include <string>

namespace platform {

/// Pixels read from a file and made ready for the renderer. Any thread may decode one.
struct DecodedPicture {
    Owned<SDL_Surface> surface; ///< Null if the file is missing, corrupt or too large.
    engine::Rect inked;
    bool opaque = false;

    [[nodiscard]] std::size_t bytes() const {
        return surface ? static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h) : 0;
    }
};

/// No renderer is asked for a larger side than this. A header that claims more is taken as damaged.
inline constexpr int largestPictureSide = 8192;

/// The file's pixels as they are stored; null if it is missing, corrupt, no PNG, or has a side over `largestSide`. One
/// whose header claims a larger side is refused before any of its pixels are decoded.
Owned<SDL_Surface> readPicture(const std::filesystem::path& file, int largestSide = largestPictureSide);
DecodedPicture decodePicture(const std::filesystem::path& file, int largestSide = largestPictureSide);
/// A PNG file's size, read from its header alone; none for another kind of file, or one that cannot be read.
std::optional<engine::Size> sizeOfPicture(const std::filesystem::path& file);

class Picture final : public engine::Texture {
public:
    /// The pictures that were laid out from their headers but whose pixels turned out to be damaged.
    using Damaged = std::vector<std::string>;

    /// A canvas to draw into.
    Picture(SDL_Renderer& renderer, engine::Size size);
    /// It waits for its pixels when they are first needed. `file` is the asset's name, noted in `damaged` if they
    /// turn out to be so.
    static std::unique_ptr<Picture> decoding(std::string file, engine::Size size, std::future<DecodedPicture> pixels,
                                             std::shared_ptr<Damaged> damaged);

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

    std::string file_;
    std::shared_ptr<Damaged> damaged_;
    std::future<DecodedPicture> decoding_;
    Owned<SDL_Surface> pixels_;
    Owned<SDL_Texture> texture_;
};

} // namespace platform

#include "platform/Picture.h"

#include "platform/Codecs.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <array>
#include <span>

namespace platform {
namespace {

using engine::Color;

std::span<Color> rowOf(SDL_Surface& surface, int y) {
    void* first = static_cast<std::byte*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return {static_cast<Color*>(first), static_cast<std::size_t>(surface.w)};
}

/// Premultiplies the pixels, and notes on the way what of the picture needs drawing and whether it needs blending.
void prepare(DecodedPicture& picture) {
    SDL_Surface& surface = *picture.surface;
    SDL_Rect inked{};
    picture.opaque = true;
    for (int y = 0; y < surface.h; ++y) {
        const std::span<Color> row = rowOf(surface, y);
        for (Color& pixel : row) {
            if (pixel.alpha < 255) {
                const auto dim = [&](int level) {
                    return static_cast<std::uint8_t>((level * pixel.alpha + 127) / 255);
                };
                pixel = {dim(pixel.red), dim(pixel.green), dim(pixel.blue), pixel.alpha};
                picture.opaque = false;
            }
        }
        const auto isInk = [](Color pixel) { return pixel.alpha > 0; };
        const auto left = static_cast<int>(std::ranges::find_if(row, isInk) - row.begin());
        const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), isInk));
        const SDL_Rect ink{left, y, right - left, 1};
        SDL_UnionRect(&inked, &ink, &inked);
    }
    // A margin of one pixel leaves room for the filtering to fade the edge.
    picture.inked =
        SDL_RectEmpty(&inked)
            ? engine::Rect::nowhere()
            : engine::Rect{static_cast<float>(inked.x - 1), static_cast<float>(surface.h - inked.y - inked.h - 1),
                           static_cast<float>(inked.w + 2), static_cast<float>(inked.h + 2)};
}

} // namespace

namespace {

/// The signature, then the header chunk's length and name, width and height, all big-endian.
std::optional<engine::Size> sizeInHeader(const RegularFile& file) {
    constexpr std::string_view start{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    const auto header = file.start<24>();
    if (!header || !std::equal(start.begin(), start.end(), header->begin(), [](char expected, unsigned char read) {
            return static_cast<unsigned char>(expected) == read;
        })) {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at) {
        return static_cast<std::uint32_t>((*header)[at]) << 24 | static_cast<std::uint32_t>((*header)[at + 1]) << 16 |
               static_cast<std::uint32_t>((*header)[at + 2]) << 8 | static_cast<std::uint32_t>((*header)[at + 3]);
    };
    const std::uint32_t width = number(16);
    const std::uint32_t height = number(20);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(width), static_cast<float>(height)};
}

engine::Size sizeOf(const SDL_Surface& surface) {
    return {static_cast<float>(surface.w), static_cast<float>(surface.h)};
}

bool isLarger(engine::Size size, int largestSide) {
    return std::max(size.width, size.height) > static_cast<float>(largestSide);
}

} // namespace

// Only a PNG tells its size before it is decoded, and the assets are all PNGs: another kind of picture, whatever its
// name, could claim any size and cost all of it before it could be refused.
Owned<SDL_Surface> readPicture(const std::filesystem::path& file, int largestSide) {
    RegularFile opened(file);
    const std::optional<engine::Size> claimed = sizeInHeader(opened);
    const ImageCodecs* codecs = imageCodecs();
    if (!codecs || !claimed || isLarger(*claimed, largestSide)) {
        return nullptr;
    }
    SDL_RWops* stream = opened.release();
    Owned<SDL_Surface> surface(stream ? codecs->load(stream, 1, "PNG") : nullptr);
    // Pixels that disagree with the header are damaged.
    if (surface && sizeOf(*surface) != *claimed) {
        surface.reset();
    }
    return surface;
}

DecodedPicture decodePicture(const std::filesystem::path& file, int largestSide) {
    DecodedPicture picture{readPicture(file, largestSide)};
    if (picture.surface && picture.surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        picture.surface.reset(SDL_ConvertSurfaceFormat(picture.surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (picture.surface) {
        prepare(picture);
    }
    return picture;
}

std::optional<engine::Size> sizeOfPicture(const std::filesystem::path& file) { return sizeInHeader(RegularFile(file)); }

Picture::Picture(SDL_Renderer& renderer, engine::Size size) {
    this->size = size;
    inked = {0, 0, size.width, size.height};
    texture_.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     static_cast<int>(size.width), static_cast<int>(size.height)));
}

std::unique_ptr<Picture> Picture::decoding(std::string file, engine::Size size, std::future<DecodedPicture> pixels,
                                           std::shared_ptr<Damaged> damaged) {
    std::unique_ptr<Picture> picture(new Picture);
    picture->size = size;
    picture->inked = engine::Rect::nowhere();
    picture->file_ = std::move(file);
    picture->damaged_ = std::move(damaged);
    picture->decoding_ = std::move(pixels);
    return picture;
}

void Picture::take(DecodedPicture decoded) {
    inked = decoded.inked;
    opaque = decoded.opaque;
    pixels_ = std::move(decoded.surface);
}

void Picture::awaitPixels() {
    if (!decoding_.valid()) {
        return;
    }
    DecodedPicture decoded = decoding_.get();
    // Its header was sound and the rest is not: better a gap than a picture of another size.
    if (!decoded.surface || sizeOf(*decoded.surface) != size) {
        damaged_->push_back(file_);
        return;
    }
    take(std::move(decoded));
}

bool Picture::isDecoded() const {
    return !decoding_.valid() || decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SDL_Texture* Picture::drawable(SDL_Renderer& renderer) {
    awaitPixels();
    if (pixels_) {
        // In the pixels' own format, which spares the renderer a conversion.
        texture_.reset(
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels_->w, pixels_->h));
        if (texture_ && SDL_UpdateTexture(texture_.get(), nullptr, pixels_->pixels, pixels_->pitch) != 0) {
            texture_.reset();
        }
        pixels_.reset();
    }
    return texture_.get();
}

} // namespace platform

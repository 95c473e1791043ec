#include "platform/Picture.h"

#include <SDL_image.h>

#include <algorithm>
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

DecodedPicture decodePicture(const std::filesystem::path& file) {
    DecodedPicture picture{Owned<SDL_Surface>(IMG_Load(file.c_str()))};
    if (picture.surface && picture.surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        picture.surface.reset(SDL_ConvertSurfaceFormat(picture.surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (picture.surface) {
        prepare(picture);
    }
    return picture;
}

std::unique_ptr<Picture> makePicture(SDL_Renderer& renderer, DecodedPicture decoded) {
    SDL_RendererInfo limits{};
    if (!decoded.surface || SDL_GetRendererInfo(&renderer, &limits) != 0 ||
        decoded.surface->w > limits.max_texture_width || decoded.surface->h > limits.max_texture_height) {
        return nullptr;
    }
    auto picture = std::make_unique<Picture>();
    picture->size = {static_cast<float>(decoded.surface->w), static_cast<float>(decoded.surface->h)};
    picture->inked = decoded.inked;
    picture->opaque = decoded.opaque;
    picture->pixels = std::move(decoded.surface);
    return picture;
}

SDL_Texture* Picture::drawable(SDL_Renderer& renderer) {
    if (pixels) {
        texture.reset(SDL_CreateTextureFromSurface(&renderer, pixels.get()));
        pixels.reset();
    }
    return texture.get();
}

} // namespace platform

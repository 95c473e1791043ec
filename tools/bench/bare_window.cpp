// The least that a game can do to show a window: the yardstick for the game's first paint. Opens a window of the
// game's size as the game does, clears it once and waits to be killed.
//
// With --picture it draws one picture over the whole window instead, blended and filtered as the game draws its
// pictures: the least that any first frame with a picture in it costs this renderer.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

void drawPicture(SDL_Renderer* renderer, int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0xff3c8c28);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    // Premultiplied, as the game blends every picture.
    const SDL_BlendMode blend =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(picture, blend);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{0, h}, white, {0, 1}},
                                  {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
    SDL_RenderGeometry(renderer, picture, corners, 6, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    const bool withPicture = argc > 1 && std::strcmp(argv[1], "--picture") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    // The game's shape fitted into the usable screen less a title bar, as the game fits its own.
    constexpr float shapeWidth = 768;
    constexpr float shapeHeight = 1024;
    constexpr int titleBar = 48;
    int width = 768;
    int height = 1024;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        const float scale = std::min(room.w / shapeWidth, (room.h - titleBar) / shapeHeight);
        width = std::max(1, static_cast<int>(std::round(shapeWidth * scale)));
        height = std::max(1, static_cast<int>(std::round(shapeHeight * scale)));
    }
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 40, 140, 60, 255);
    SDL_RenderClear(renderer);
    if (withPicture) {
        drawPicture(renderer, width, height);
    }
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (event.type == SDL_QUIT) {
            break;
        }
    }
    SDL_Quit();
    return 0;
}

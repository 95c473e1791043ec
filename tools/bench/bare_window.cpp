// The least that a game can do to show a window: the yardstick for the game's first paint. Opens a window of the
// game's size as the game does, clears it once and waits to be killed.

#include <SDL.h>

#include <algorithm>
#include <cmath>

int main(int, char**) {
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
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (event.type == SDL_QUIT) {
            break;
        }
    }
    SDL_Quit();
    return 0;
}

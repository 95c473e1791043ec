/*
 * Lets smart pointers own SDL objects, the pointer's type choosing the function that releases
 * each.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    // SDL may use an allocator other than the program's own.
    void operator()(char* text) const { SDL_free(text); }
};

template <class T> using Owned = std::unique_ptr<T, SdlDeleter>;

} // namespace platform

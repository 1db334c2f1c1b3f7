// Owning pointers for SDL's objects. Only .cpp files and private headers of this folder include it.
#pragma once

#include <SDL.h>

#include <memory>

namespace kelbrin::sdl {

template <auto destroy>
struct Deleter {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

using Window = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using Renderer = std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>>;
using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using Texture = std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>>;
using String = std::unique_ptr<char, Deleter<SDL_free>>;

} // namespace kelbrin::sdl

#pragma once

#include "Platform/Desktop/sdl.h"

#include <map>
#include <tuple>
#include <vector>

namespace kelbrin {

// Where an image is not transparent. Blending costs as much for an empty pixel as for any other, and a layer of star
// tiles is nearly all empty pixels.
class InkMap {
public:
    InkMap() = default;
    // The surface must be SDL_PIXELFORMAT_RGBA32.
    explicit InkMap(const SDL_Surface& surface);

    // Rectangles inside `area` that hold all its ink. Only transparent pixels lie along a cut, so drawing them one by
    // one looks the same as drawing the whole.
    const std::vector<SDL_Rect>& islandsIn(const SDL_Rect& area);

private:
    // In cells.
    bool hasInk(const SDL_Rect& cells) const;
    SDL_Rect trimmed(SDL_Rect cells) const;
    void cutApart(const SDL_Rect& cells, std::vector<SDL_Rect>& islands) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> isInked_;
    std::map<std::tuple<int, int, int, int>, std::vector<SDL_Rect>> islands_;
};

} // namespace kelbrin

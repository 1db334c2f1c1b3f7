/*
 * Scatters up to eight barely visible pixels over a cleared surface and checks the rectangles that
 * InkMap gives for one tile of it. Each pixel of the tile that has or touches ink must lie in
 * exactly one rectangle, and together they must stay small.
 */
#include "Platform/Desktop/inkMap.h"
#include "Platform/Base/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelbrin {
namespace {

TEST(InkMap, IslandsHoldEveryInkedPixelOnceWithItsNeighboursAndLeaveMostOfASparseTileOut) {
    // Covers x 5 to 132 of a surface that runs from 0 to 134, so ink just outside can still claim
    // pixels inside.
    constexpr SDL_Rect TILE{5, 3, 128, 128};
    Random random{1};
    for (int stars = 0; stars <= 8; ++stars) {
        const sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 135, 131, 32, SDL_PIXELFORMAT_RGBA32)};
        std::vector<SDL_Point> mustBeDrawn;
        for (int star = 0; star < stars; ++star) {
            const SDL_Rect dot{random.between(0, 134), random.between(0, 130), 1, 1};
            SDL_FillRect(surface.get(), &dot, SDL_MapRGBA(surface->format, 0, 0, 0, 1));
            for (int neighbour = 0; neighbour < 9; ++neighbour) {
                mustBeDrawn.push_back({dot.x + neighbour % 3 - 1, dot.y + neighbour / 3 - 1});
            }
        }
        InkMap ink{*surface};
        const std::vector<SDL_Rect>& islands = ink.islandsIn(TILE);

        for (const SDL_Point& pixel : mustBeDrawn) {
            EXPECT_EQ(
                std::ranges::count_if(islands, [&](const SDL_Rect& each) { return SDL_PointInRect(&pixel, &each); }),
                SDL_PointInRect(&pixel, &TILE) ? 1 : 0);
        }
        int area = 0;
        for (const SDL_Rect& island : islands) {
            area += island.w * island.h;
        }
        // Eight dots need at most 8 * 9 = 72 pixels, far below the bound of 4096.
        EXPECT_LT(area, TILE.w * TILE.h / 4);
    }
}

} // namespace
} // namespace kelbrin

/*
 * Measures plain SDL drawing in a forked child and prints the result from there. The parent only
 * waits and turns a failed child into an exception. The child opens a window, reads its peak
 * memory, then draws frames without pacing until the running time is over.
 */
#include "Pilot/Bench/bareLoop.h"

#include "Pilot/Bench/measures.h"
#include "Platform/Desktop/window.h"

#include <sys/wait.h>
#include <unistd.h>

namespace kelbrin::vorthane::pilot {
namespace {

constexpr int LAYERS = 4;
constexpr int TILE_PIXELS = 128;
constexpr int SPRITES = 60;
constexpr int SPRITE_PIXELS = 64;
constexpr Millis RUNNING_TIME = 3s;

sdl::Texture makeTile(SDL_Renderer* renderer) {
    const sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, TILE_PIXELS, TILE_PIXELS, 32, SDL_PIXELFORMAT_RGBA32)};
    // With an alpha of 100 and blending on, each copy has to be mixed with what lies below it.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 90, 60, 200, 100));
    sdl::Texture tile{SDL_CreateTextureFromSurface(renderer, surface.get())};
    SDL_SetTextureBlendMode(tile.get(), SDL_BLENDMODE_BLEND);
    return tile;
}

void drawFrame(SDL_Renderer* renderer, SDL_Texture* tile, int frame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_RenderClear(renderer);
    for (int layer = 1; layer <= LAYERS; ++layer) {
        // The first row starts 128 to 1 pixels above the window, so scrolling leaves no gap at the
        // top. At frame 100 the third layer starts at 300 % 128 - 128 = -84.
        for (int top = frame * layer % TILE_PIXELS - TILE_PIXELS; top < height; top += TILE_PIXELS) {
            for (int left = 0; left < width; left += TILE_PIXELS) {
                const SDL_Rect place{left, top, TILE_PIXELS, TILE_PIXELS};
                SDL_RenderCopy(renderer, tile, nullptr, &place);
            }
        }
    }
    for (int sprite = 0; sprite < SPRITES; ++sprite) {
        // The window must be more than 64 pixels wide and high, or the remainder has no valid
        // divisor.
        const SDL_Rect place{sprite * 97 % (width - SPRITE_PIXELS), (sprite * 53 + frame) % (height - SPRITE_PIXELS),
                             SPRITE_PIXELS, SPRITE_PIXELS};
        SDL_RenderCopy(renderer, tile, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
}

void measure(const Application& application) {
    Window window{application, false};
    SDL_Renderer* renderer = &window.renderer();
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Read before the tile and the frames exist, since a peak never falls again.
    const double emptyWindowMegabytes = peakMegabytes();

    const sdl::Texture tile = makeTile(renderer);
    std::vector<double> frames;
    // The time is looked at between frames, so the last one may end after the limit.
    for (const Stopwatch run; run.elapsed() < RUNNING_TIME;) {
        const Stopwatch frame;
        SDL_PumpEvents();
        drawFrame(renderer, tile.get(), static_cast<int>(frames.size()));
        frames.push_back(frame.elapsed().count());
    }
    print({{"bareFrameMilliseconds", medianAndP99(frames)}, {"emptyWindowMegabytes", emptyWindowMegabytes}});
}

} // namespace

void reportBareLoop(const Application& application) {
    const pid_t child = ::fork();
    if (child == 0) {
        measure(application);
        // Without this the child would return to the caller and run the rest of the benchmark too.
        std::exit(EXIT_SUCCESS);
    }
    // A failed fork must not reach waitpid, where -1 stands for any child. A status other than 0
    // covers both an error code and a death by signal.
    if (int status = 0; child < 0 || ::waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("The bare loop could not be measured.");
    }
}

} // namespace kelbrin::vorthane::pilot

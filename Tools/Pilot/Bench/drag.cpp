#include "Pilot/Bench/drag.h"

#include "Pilot/Bench/measures.h"
#include "Specifications/events.h"
#include "Support/onScreen.h"
#include "Widgets/Menus/menuConstants.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

namespace kelbrin::vorthane::pilot {
namespace {

// Enough frames for the slowest few to stand out from the noise.
constexpr int DRAGS = 5;
// 250 reports a second against sixty frames.
constexpr int MOVES_PER_FRAME = 4;
constexpr int FRAMES_PER_DRAG = 75;
constexpr int MOVES_PER_DRAG = MOVES_PER_FRAME * FRAMES_PER_DRAG;
// Each sweep goes from the middle to one end, to the other and back.
constexpr int SWEEPS = 2;
// From the middle of the track, where a fresh volume is, to a little past either end.
constexpr double REACH = 130;
constexpr Size KNOB_SIZE{15, 15};

// The music volume's knob lies below the effects volume's.
Point musicKnob(const Display& display) {
    std::optional<Point> lowest;
    for (const Rectangle* rectangle : shown<Rectangle>(display)) {
        const Point centre = rectangle->contentBounds().centre();
        if (rectangle->size == KNOB_SIZE && rectangle->color == menuConstants::activeColor &&
            (!lowest || centre.y > lowest->y)) {
            lowest = centre;
        }
    }
    if (!lowest) {
        throw std::runtime_error("The sound menu shows no slider.");
    }
    return *lowest;
}

void pushMouse(SDL_EventType type, Point inWindow) {
    SDL_Event event{};
    event.type = type;
    const auto x = static_cast<Sint32>(std::lround(inWindow.x));
    const auto y = static_cast<Sint32>(std::lround(inWindow.y));
    if (type == SDL_MOUSEMOTION) {
        event.motion = {.type = type, .state = SDL_BUTTON_LMASK, .x = x, .y = y};
    } else {
        event.button = {.type = type,
                        .button = SDL_BUTTON_LEFT,
                        .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = x,
                        .y = y};
    }
    SDL_PushEvent(&event);
}

} // namespace

void benchDrag(DesktopHost& host, Engine& engine) {
    const Point start = musicKnob(engine.display);
    int stores = 0;
    Owner storeCounter{engine.owner};
    storeCounter.listen<MusicVolumeChange>([&stores] { ++stores; });

    std::vector<double> frameMilliseconds;
    const auto playFrame = [&] {
        const Stopwatch frame;
        if (!host.handleEvents(engine) || engine.isSuspended()) {
            throw std::runtime_error("The window was closed or lost the focus.");
        }
        engine.tick();
        host.present(engine);
        frameMilliseconds.push_back(frame.elapsed().count());
    };
    for (int drag = 0; drag < DRAGS; ++drag) {
        pushMouse(SDL_MOUSEBUTTONDOWN, host.toWindow(start));
        for (int move = 0; move < MOVES_PER_DRAG;) {
            for (const int last = move + MOVES_PER_FRAME; move < last; ++move) {
                const double turn = 2 * std::numbers::pi * SWEEPS * move / MOVES_PER_DRAG;
                pushMouse(SDL_MOUSEMOTION, host.toWindow(start + Point{REACH * std::sin(turn), 0}));
            }
            playFrame();
        }
        pushMouse(SDL_MOUSEBUTTONUP, host.toWindow(start));
        playFrame();
    }

    print({{"drags", DRAGS},
           {"dragMoves", DRAGS * MOVES_PER_DRAG},
           {"dragFrames", frameMilliseconds.size()},
           {"dragStores", stores},
           {"dragFrameMilliseconds", medianAndP99(frameMilliseconds)}});
}

} // namespace kelbrin::vorthane::pilot

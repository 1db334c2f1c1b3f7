#include "Pilot/Bench/drag.h"

#include "Pilot/Bench/measures.h"
#include "Platform/Time/framePacer.h"
#include "Specifications/events.h"
#include "Support/onScreen.h"
#include "Widgets/Menus/menuConstants.h"

#include <SDL.h>

#include <cmath>
#include <numbers>
#include <thread>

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

// Frames paced as the game paces them, so that the volume is stored once a frame, sixty times a second.
class DragFrames {
public:
    DragFrames(DesktopHost& host, Engine& engine) : host_(host), engine_(engine) {}

    void play() {
        std::this_thread::sleep_for(pacer_.timeToNextTick(realTime_.elapsed()));
        pacer_.takeDueTicks(realTime_.elapsed());
        const Stopwatch frame;
        if (!host_.handleEvents(engine_) || engine_.isSuspended()) {
            throw std::runtime_error("The window was closed or lost the focus.");
        }
        engine_.tick();
        host_.present(engine_);
        milliseconds.push_back(frame.elapsed().count());
    }

    std::vector<double> milliseconds;

private:
    DesktopHost& host_;
    Engine& engine_;
    const Stopwatch realTime_;
    FramePacer pacer_{0ms};
};

struct Flushing {
    const char* name;
    Documents::Flushing flushing;
};

constexpr Flushing FLUSHINGS[] = {
    {"allAtOnceAsBefore", Documents::Flushing::AtOnce},
    {"asTheFileSystemAllows", Documents::Flushing::Safely},
};

// Long enough for a disk that another program keeps busy.
constexpr Millis LONGEST_WAIT_FOR_FLUSHES = 30s;

JsonLine drag(DesktopHost& host, Engine& engine, const Flushing& flushing) {
    engine.documents.setFlushing(flushing.flushing);
    const Point start = musicKnob(engine.display);
    int stores = 0;
    Owner storeCounter{engine.owner};
    storeCounter.listen<MusicVolumeChange>([&stores] { ++stores; });

    const Flusher::Tally before = engine.documents.flushTally();
    double mostWaitedInADrag = 0;
    double longestToFlush = 0;
    DragFrames frames{host, engine};
    int dragFrames = 0;
    for (int drag = 0; drag < DRAGS; ++drag) {
        const double waitedBefore = engine.documents.flushTally().waited.count();
        pushMouse(SDL_MOUSEBUTTONDOWN, host.toWindow(start));
        for (int move = 0; move < MOVES_PER_DRAG;) {
            for (const int last = move + MOVES_PER_FRAME; move < last; ++move) {
                const double turn = 2 * std::numbers::pi * SWEEPS * move / MOVES_PER_DRAG;
                pushMouse(SDL_MOUSEMOTION, host.toWindow(start + Point{REACH * std::sin(turn), 0}));
            }
            frames.play();
            ++dragFrames;
        }
        pushMouse(SDL_MOUSEBUTTONUP, host.toWindow(start));
        frames.play();
        ++dragFrames;
        mostWaitedInADrag = std::max(mostWaitedInADrag, engine.documents.flushTally().waited.count() - waitedBefore);
        // The game goes on while what the drag stored reaches the disk.
        const Stopwatch sinceRelease;
        while (engine.documents.flushTally().pending > 0 && sinceRelease.elapsed() < LONGEST_WAIT_FOR_FLUSHES) {
            frames.play();
        }
        longestToFlush = std::max(longestToFlush, sinceRelease.elapsed().count());
    }

    const Flusher::Tally after = engine.documents.flushTally();
    return {{"flushing", flushing.name},
            {"drags", DRAGS},
            {"dragMoves", DRAGS * MOVES_PER_DRAG},
            {"dragFrames", dragFrames},
            {"dragStores", stores},
            {"flushesWaitedFor", after.waitedFor - before.waitedFor},
            {"flushWaitMilliseconds", toHundredths((after.waited - before.waited).count())},
            {"mostFlushWaitInADragMilliseconds", toHundredths(mostWaitedInADrag)},
            {"flushesBeside", after.beside - before.beside},
            {"flushesMadeNeedless", after.replaced - before.replaced},
            {"longestFromReleaseToFlushedMilliseconds", toHundredths(longestToFlush)},
            {"longestFrameMilliseconds", toHundredths(std::ranges::max(frames.milliseconds))},
            {"frameMilliseconds", medianAndP99(frames.milliseconds)}};
}

} // namespace

void benchDrag(DesktopHost& host, Engine& engine) {
    for (const Flushing& flushing : FLUSHINGS) {
        print(drag(host, engine, flushing));
    }
    engine.documents.setFlushing(Documents::Flushing::Safely);
}

} // namespace kelbrin::vorthane::pilot

#include "Pilot/Bench/drag.h"

#include "Pilot/Bench/measures.h"
#include "Platform/Time/framePacer.h"
#include "Specifications/events.h"
#include "Support/onScreen.h"
#include "Widgets/Menus/menuConstants.h"

#include <SDL.h>

#include <cmath>
#include <mutex>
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
// Where the volume is stored.
const std::string GENERAL_FILE = "general.json";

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

// Long enough for a disk that another program keeps busy.
constexpr std::chrono::milliseconds LONGEST_WAIT_FOR_NAMING = 30s;

// What a frame cost, and what of it went on the game's own work, the events that store the volume and the tick, and on
// flushes made on the game's thread.
struct FrameCost {
    double milliseconds = 0;
    double gameWork = 0;
    double waitingForFlushes = 0;
};

// Frames paced as the game paces them, so that the volume is stored once a frame, sixty times a second.
class DragFrames {
public:
    DragFrames(DesktopHost& host, Engine& engine, const TimedFlush& flush)
        : host_(host), engine_(engine), flush_(flush) {}

    void play() {
        std::this_thread::sleep_for(pacer_.timeToNextTick(realTime_.elapsed()));
        pacer_.takeDueTicks(realTime_.elapsed());
        const Stopwatch frame;
        const double waitedBefore = flush_.onGameThread();
        FrameCost cost;
        const Stopwatch gameWork;
        if (!host_.handleEvents(engine_) || engine_.isSuspended()) {
            throw std::runtime_error("The window was closed or lost the focus.");
        }
        engine_.tick();
        cost.gameWork = gameWork.elapsed().count();
        host_.present(engine_);
        cost.milliseconds = frame.elapsed().count();
        cost.waitingForFlushes = flush_.onGameThread() - waitedBefore;
        costs.push_back(cost);
    }

    std::vector<FrameCost> costs;

private:
    DesktopHost& host_;
    Engine& engine_;
    const TimedFlush& flush_;
    const Stopwatch realTime_;
    FramePacer pacer_{0ms};
};

// Whether the last store stands under its second name.
bool isNamed(const Documents& documents) {
    const Documents::File flushed = documents.readFlushed(GENERAL_FILE);
    return flushed.status == Documents::Status::Read && flushed.content == documents.read(GENERAL_FILE).content;
}

} // namespace

TimedFlush::TimedFlush() : gameThread_(std::this_thread::get_id()) {}

Flusher::Flush TimedFlush::flush() {
    return [this](int handle) {
        const Stopwatch flush;
        const int error = Flusher::flushToDisk(handle);
        const double milliseconds = flush.elapsed().count();
        const std::scoped_lock lock{mutex_};
        ++flushes_;
        if (std::this_thread::get_id() == gameThread_) {
            onGameThread_ += milliseconds;
            ++flushesOnGameThread_;
        }
        return error;
    };
}

double TimedFlush::onGameThread() const {
    const std::scoped_lock lock{mutex_};
    return onGameThread_;
}

int TimedFlush::flushes() const {
    const std::scoped_lock lock{mutex_};
    return flushes_;
}

int TimedFlush::flushesOnGameThread() const {
    const std::scoped_lock lock{mutex_};
    return flushesOnGameThread_;
}

void benchDrag(DesktopHost& host, Engine& engine, const TimedFlush& flush) {
    const Point start = musicKnob(engine.display);
    int stores = 0;
    Owner storeCounter{engine.owner};
    storeCounter.listen<MusicVolumeChange>([&stores] { ++stores; });

    const int flushesBefore = flush.flushes();
    const int onGameThreadBefore = flush.flushesOnGameThread();
    const double waitedBefore = flush.onGameThread();
    double mostWaitedInADrag = 0;
    double longestToNamed = 0;
    bool isEachNamed = true;
    DragFrames frames{host, engine, flush};
    int dragFrames = 0;
    for (int drag = 0; drag < DRAGS; ++drag) {
        const double waitedBeforeDrag = flush.onGameThread();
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
        mostWaitedInADrag = std::max(mostWaitedInADrag, flush.onGameThread() - waitedBeforeDrag);
        // The game goes on while what the drag stored reaches the disk and takes the second name.
        const Stopwatch sinceRelease;
        while (!isNamed(engine.documents) && sinceRelease.elapsed() < LONGEST_WAIT_FOR_NAMING) {
            frames.play();
        }
        longestToNamed = std::max(longestToNamed, sinceRelease.elapsed().count());
        isEachNamed = isEachNamed && isNamed(engine.documents);
    }

    const FrameCost longest = std::ranges::max(frames.costs, {}, &FrameCost::milliseconds);
    std::vector<double> milliseconds;
    double gameWork = 0;
    for (const FrameCost& cost : frames.costs) {
        milliseconds.push_back(cost.milliseconds);
        gameWork += cost.gameWork;
    }
    print({{"drags", DRAGS},
           {"dragMoves", DRAGS * MOVES_PER_DRAG},
           {"dragFrames", dragFrames},
           {"dragStores", stores},
           {"gameThreadFlushWaitMilliseconds", toHundredths(flush.onGameThread() - waitedBefore)},
           {"mostFlushWaitInADragMilliseconds", toHundredths(mostWaitedInADrag)},
           {"gameThreadEventsAndTicksMilliseconds", toHundredths(gameWork)},
           {"flushes", flush.flushes() - flushesBefore},
           {"flushesOnTheGameThread", flush.flushesOnGameThread() - onGameThreadBefore},
           {"longestFromReleaseToNamedMilliseconds", toHundredths(longestToNamed)},
           {"eachDragsLastStoreNamed", isEachNamed},
           {"longestFrame",
            {{"milliseconds", toHundredths(longest.milliseconds)},
             {"eventsAndTickMilliseconds", toHundredths(longest.gameWork)},
             {"flushWaitMilliseconds", toHundredths(longest.waitingForFlushes)}}},
           {"frameMilliseconds", medianAndP99(milliseconds)}});
}

} // namespace kelbrin::vorthane::pilot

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
constexpr std::chrono::milliseconds LONGEST_WAIT_FOR_FLUSHES = 30s;

// Whether each store waits for its flushes, as every store once did, or they are made beside the game.
struct Waiting {
    const char* name;
    bool isForEachStore;
};

constexpr Waiting WAYS[] = {
    {"eachStoreWaitsForItsFlushesAsBefore", true},
    {"flushedBeside", false},
};

// What a frame cost, and what of it went on stores and on waiting for their flushes.
struct FrameCost {
    double milliseconds = 0;
    double writing = 0;
    double waitingForFlushes = 0;
};

// Frames paced as the game paces them, so that the volume is stored once a frame, sixty times a second.
class DragFrames {
public:
    DragFrames(DesktopHost& host, Engine& engine, const Waiting& waiting)
        : host_(host), engine_(engine), waiting_(waiting) {}

    void play() {
        std::this_thread::sleep_for(pacer_.timeToNextTick(realTime_.elapsed()));
        pacer_.takeDueTicks(realTime_.elapsed());
        const Stopwatch frame;
        const double writingBefore = engine_.documents.timeWriting().count();
        if (!host_.handleEvents(engine_) || engine_.isSuspended()) {
            throw std::runtime_error("The window was closed or lost the focus.");
        }
        engine_.tick();
        FrameCost cost;
        if (waiting_.isForEachStore) {
            const Stopwatch wait;
            engine_.documents.awaitFlushes(LONGEST_WAIT_FOR_FLUSHES);
            cost.waitingForFlushes = wait.elapsed().count();
        }
        host_.present(engine_);
        cost.milliseconds = frame.elapsed().count();
        cost.writing = engine_.documents.timeWriting().count() - writingBefore;
        costs.push_back(cost);
    }

    std::vector<FrameCost> costs;

private:
    DesktopHost& host_;
    Engine& engine_;
    const Waiting& waiting_;
    const Stopwatch realTime_;
    FramePacer pacer_{0ms};
};

// Whether the last store stands under its second name.
bool isNamed(const Documents& documents) {
    const Documents::File flushed = documents.readFlushed(GENERAL_FILE);
    return flushed.status == Documents::Status::Read && flushed.content == documents.read(GENERAL_FILE).content;
}

JsonLine drag(DesktopHost& host, Engine& engine, const Waiting& waiting) {
    const Point start = musicKnob(engine.display);
    int stores = 0;
    Owner storeCounter{engine.owner};
    storeCounter.listen<MusicVolumeChange>([&stores] { ++stores; });

    const Flusher::Tally before = engine.documents.flushTally();
    double mostWaitedInADrag = 0;
    double longestToNamed = 0;
    bool isEachNamed = true;
    DragFrames frames{host, engine, waiting};
    const auto waited = [&frames, &engine, &before] {
        double sum = (engine.documents.flushTally().waited - before.waited).count();
        for (const FrameCost& cost : frames.costs) {
            sum += cost.waitingForFlushes;
        }
        return sum;
    };
    int dragFrames = 0;
    for (int drag = 0; drag < DRAGS; ++drag) {
        const double waitedBefore = waited();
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
        mostWaitedInADrag = std::max(mostWaitedInADrag, waited() - waitedBefore);
        // The game goes on while what the drag stored reaches the disk.
        const Stopwatch sinceRelease;
        while (engine.documents.flushTally().pending > 0 && sinceRelease.elapsed() < LONGEST_WAIT_FOR_FLUSHES) {
            frames.play();
        }
        longestToNamed = std::max(longestToNamed, sinceRelease.elapsed().count());
        isEachNamed = isEachNamed && isNamed(engine.documents);
    }

    const Flusher::Tally after = engine.documents.flushTally();
    const FrameCost longest = std::ranges::max(frames.costs, {}, &FrameCost::milliseconds);
    std::vector<double> milliseconds;
    double writing = 0;
    for (const FrameCost& cost : frames.costs) {
        milliseconds.push_back(cost.milliseconds);
        writing += cost.writing;
    }
    return {{"flushing", waiting.name},
            {"drags", DRAGS},
            {"dragMoves", DRAGS * MOVES_PER_DRAG},
            {"dragFrames", dragFrames},
            {"dragStores", stores},
            {"gameThreadFlushWaitMilliseconds", toHundredths(waited())},
            {"mostFlushWaitInADragMilliseconds", toHundredths(mostWaitedInADrag)},
            {"gameThreadWritingMilliseconds", toHundredths(writing)},
            {"filesFlushed", after.flushed - before.flushed},
            {"filesFlushedOnTheGameThread", after.onCallersThread - before.onCallersThread},
            {"filesNamed", after.named - before.named},
            {"filesMadeNeedless", after.replaced - before.replaced},
            {"failedFlushes", after.failed - before.failed},
            {"longestFromReleaseToNamedMilliseconds", toHundredths(longestToNamed)},
            {"eachDragsLastStoreNamed", isEachNamed},
            {"longestFrame",
             {{"milliseconds", toHundredths(longest.milliseconds)},
              {"writingMilliseconds", toHundredths(longest.writing)},
              {"flushWaitMilliseconds", toHundredths(longest.waitingForFlushes)}}},
            {"frameMilliseconds", medianAndP99(milliseconds)}};
}

} // namespace

void benchDrag(DesktopHost& host, Engine& engine) {
    for (const Waiting& waiting : WAYS) {
        print(drag(host, engine, waiting));
    }
}

} // namespace kelbrin::vorthane::pilot

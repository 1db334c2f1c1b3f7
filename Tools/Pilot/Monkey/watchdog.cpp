#include "Pilot/Monkey/watchdog.h"

#include "Pilot/Monkey/screens.h"
#include "Specifications/events.h"
#include "Support/onScreen.h"

#include <fmt/core.h>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kelbrin::vorthane::pilot {
namespace {

constexpr Millis LONGEST_ON_A_SCREEN = 3min;
constexpr Millis LONGEST_IN_PLAY = 15min;
// For a trap that is made of several screens, such as a stage that can be paused but not ended.
constexpr Millis LONGEST_WITHOUT_FRESH_START = 45min;

struct Limit {
    std::string_view what;
    // At any moment.
    std::size_t ceiling;
    // By how much the count may grow from one start of a stage to a later one.
    std::size_t slack;
};

// clang-format off
constexpr Limit LIMITS[] = {
    // what             ceiling  slack
    {"display objects", 8000,    2},
    {"timers",          300,     2},
    {"listeners",       300,     2},
    {"bodies",          200,     0},
};
// clang-format on

// By then the stages have loaded what they share.
constexpr int STAGE_STARTS_TO_SETTLE = 10;
// How far the process may outgrow what it had allocated once settled. A long run grows by a few megabytes; a leak of
// 80 bytes a tick crosses this within a game hour.
constexpr std::size_t GROWTH_ALLOWED = 16 << 20;

// What the process has allocated and not freed. The pages that it holds would also count what the allocator keeps for
// reuse and, under the sanitizers, the freed memory that they hold back to catch a late use.
std::size_t allocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::size_t objectsIn(const DisplayObject& object) {
    std::size_t count = 1;
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            count += objectsIn(*child);
        }
    }
    return count;
}

} // namespace

Watchdog::Watchdog(const Game& game, const WindowlessHost& host, Footprint& footprint)
    : game_(game), engine_(game.engine), host_(host), footprint_(footprint), owner_(game.engine.owner) {
    owner_.listen<StageWin>([this] { isAfterWin_ = true; });
    // Also after a win, which is how the campaign goes from one stage to the next.
    owner_.listen<StageDidStart>([this] {
        lastFreshStart_ = engine_.clock.now();
        checkLeftovers();
        checkFootprint();
    });
}

void Watchdog::check(std::string_view screen) {
    if (std::exchange(screen_, screen) != screen) {
        screenSince_ = engine_.clock.now();
    }
    checkProgress();
    checkCeilings();
    checkPrinting();
}

Watchdog::Counts Watchdog::count() const {
    return {engine_.display.objectCount(), engine_.scheduler.pendingCount(), engine_.events.listenerCount(),
            engine_.physics.bodyCount()};
}

void Watchdog::checkProgress() const {
    const Millis now = engine_.clock.now();
    if (now - screenSince_ > (screen_ == screens::PLAY ? LONGEST_IN_PLAY : LONGEST_ON_A_SCREEN) ||
        now - lastFreshStart_ > LONGEST_WITHOUT_FRESH_START) {
        throw std::runtime_error(fmt::format("No touch leads on from the {} screen.", screen_));
    }
}

void Watchdog::checkCeilings() const {
    const Counts counts = count();
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        if (counts[kind] > LIMITS[kind].ceiling) {
            throw std::runtime_error(fmt::format("{} {} have piled up.", counts[kind], LIMITS[kind].what));
        }
    }
}

// Whatever was played in between, a stage should start with what it had the first time.
void Watchdog::checkLeftovers() {
    const std::string stage = engine_.scenes.currentName().value_or("");
    Counts counts = count();
    // The menus' backdrop stops wherever it has scrolled to, so only the ceiling speaks for it.
    counts.front() -= objectsIn(*game_.layers.backgroundLayer);
    const DisplayObject* const parallax = findNamed(engine_.display, "parallax");
    const std::size_t scenery = parallax ? objectsIn(*parallax) : 0;
    const FirstStart& first =
        firstStarts_.try_emplace({stage, game_.core.globals.PROFILE_ID_LAYERS}, FirstStart{counts, scenery})
            .first->second;
    Counts firstCounts = first.counts;
    // A stage's scenery grows as it scrolls, and behind a win's summary it has done so for any length of time. All
    // else must be as it was.
    if (std::exchange(isAfterWin_, false)) {
        counts.front() -= scenery;
        firstCounts.front() -= first.scenery;
    }
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        if (counts[kind] > firstCounts[kind] + LIMITS[kind].slack) {
            throw std::runtime_error(fmt::format("{} first started with {} {}; they have piled up to {}.", stage,
                                                 firstCounts[kind], LIMITS[kind].what, counts[kind]));
        }
    }
}

// The monkey plays a build that is not debugging, in which the game prints nothing but warnings and errors.
void Watchdog::checkPrinting() const {
    if (const auto& lines = host_.printedLines(); !lines.empty()) {
        throw std::runtime_error(fmt::format("The game printed: \"{}\"", lines.front()));
    }
}

void Watchdog::checkFootprint() {
    const std::size_t bytes = allocatedBytes();
    footprint_.largestBytes = std::max(footprint_.largestBytes, bytes);
    if (++footprint_.stageStarts <= STAGE_STARTS_TO_SETTLE) {
        footprint_.settledBytes = std::max(footprint_.settledBytes, bytes);
    } else if (bytes > footprint_.settledBytes + GROWTH_ALLOWED) {
        throw std::runtime_error(fmt::format("The process has grown from {} MB allocated, once settled, to {} MB.",
                                             footprint_.settledBytes >> 20, bytes >> 20));
    }
}

} // namespace kelbrin::vorthane::pilot

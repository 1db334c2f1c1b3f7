// Sets the monkey on the game, launch after launch in one documents folder, and reports where it has been.
#include "Pilot/Monkey/monkey.h"
#include "Pilot/commands.h"
#include "Pilot/report.h"

namespace kelbrin::vorthane::pilot {
namespace {

using Minutes = std::chrono::duration<double, std::ratio<60>>;

constexpr std::uint64_t DEFAULT_MINUTES = 60;
// An hour nearly always shows everything. A run as long as this fails if it leaves anything unseen.
constexpr Millis TIME_TO_SEE_EVERYTHING = 240min;

// Short launches quit at odd moments and bring on the request for a rating. Long ones give things time to pile up.
constexpr int LAUNCHES_TO_A_LONG_ONE = 16;
constexpr Millis LONGEST_SHORT_LAUNCH = 20s;
constexpr Millis LONG_LAUNCH = 120min;

std::vector<std::string> unseenBy(const Memory& memory) {
    const std::vector<std::string_view> sights = everythingToSee();
    std::vector<std::string> unseen{sights.begin(), sights.end()};
    for (const int profile : {PROFILE_LOW, PROFILE_MEDIUM, PROFILE_HIGH}) {
        unseen.push_back(nameOfProfile(profile));
    }
    std::erase_if(unseen, [&](const std::string& name) { return memory.seen.contains(name); });
    return unseen;
}

} // namespace

bool monkey(CommandLine& commandLine) {
    const Millis length = Minutes{commandLine.takeNumber("--minutes").value_or(DEFAULT_MINUTES)};
    Random random{commandLine.takeSeed()};
    commandLine.expectNoMore();

    const auto anySeed = [&] { return static_cast<std::uint64_t>(random.fraction() * 0x1p53); };
    const auto documentsFolder = std::make_shared<TemporaryFolder>();
    Memory memory;
    Millis played{};
    for (int launch = 1; played < length; ++launch) {
        const bool isLong = launch % LAUNCHES_TO_A_LONG_ONE == 0;
        const Millis time = std::min(isLong ? LONG_LAUNCH : random.fraction() * LONGEST_SHORT_LAUNCH, length - played);
        print({{"launch", launch}, {"atMinute", toHundredths(Minutes{played}.count())}});
        // The errands lead to stages that it would take hours to unlock.
        Cockpit cockpit{anySeed(), {.ALL_STAGES_UNLOCKED = isLong}, documentsFolder};
        Monkey{cockpit, memory, anySeed()}.playFor(time);
        played += cockpit.engine.clock.now();
    }

    const std::vector<std::string> unseen = unseenBy(memory);
    print({{"screensSeen", memory.seen.size()},
           {"stagesStarted", memory.stagesStarted},
           {"unseen", unseen},
           {"gameMinutes", toHundredths(Minutes{played}.count())},
           {"wins", memory.wins},
           {"deaths", memory.deaths},
           {"revivals", memory.revivals},
           {"restarts", memory.restarts},
           {"pauses", memory.pauses},
           {"suspends", memory.suspends},
           {"settledMegabytes", memory.footprint.settledBytes >> 20},
           {"largestMegabytes", memory.footprint.largestBytes >> 20}});
    return unseen.empty() || length < TIME_TO_SEE_EVERYTHING;
}

} // namespace kelbrin::vorthane::pilot

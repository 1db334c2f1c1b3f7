#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossData.h"

#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

// The pod doors hang 2 units below the thorax, and swallow a bullet that meets them a tick before it. From this height
// a bullet of any speed meets both in the same tick. The tests say so if a change to the fleet's guns spoils that.
constexpr double LAYING_Y = 120;
constexpr double FIRING_Y = 100;

struct Pace {
    Millis speed;
    Millis rest;
    Millis startTime;
};

// A round of lanes, which starts from the last of them.
PhaseRecord touring(const std::vector<int>& laneNumbers, double y, Pace pace) {
    const auto pointOf = [](int lane) { return lane + lanes::LAST_VISIBLE_LANE + 1; };
    PairPattern pattern;
    for (const int lane : laneNumbers) {
        pattern.push_back({pointOf(lane), pace.rest});
    }
    return {.pattern = pattern,
            .patternX = {-128, -64, 0, 64, 128},
            .patternY = y,
            .startIndex = pointOf(laneNumbers.back()),
            .startTime = pace.startTime,
            .speed = pace.speed};
}

} // namespace

TwinBossData twinBossData(ByMode byMode, TwinColour colour) {
    using Lanes = std::vector<int>;
    const bool isYellow = colour == TwinColour::Yellow;

    // The twins keep the same time, so these never put both in one lane. First they sway together, a lane between them,
    // then they mirror each other, and the survivor has the whole row.
    // clang-format off
    const Lanes swaying   = isYellow ? Lanes{-2, -1, 0, -1}        : Lanes{0, 1, 2, 1};
    const Lanes mirroring = isYellow ? Lanes{-2, -1}               : Lanes{2, 1};
    const Lanes ranging   = isYellow ? Lanes{1, 2, 0, -2, -1, 0}   : Lanes{-1, -2, 0, 2, 1, 0};

    const Pace paces[] = {
        //     EASY                         NORMAL                       EXTREME
        byMode(Pace{700ms, 3600ms, 3000ms}, Pace{550ms, 3000ms, 2500ms}, Pace{450ms, 2600ms, 2000ms}),
        byMode(Pace{500ms, 3000ms, 1000ms}, Pace{400ms, 2500ms,  800ms}, Pace{300ms, 2100ms,  700ms}),
        byMode(Pace{500ms, 2400ms, 1000ms}, Pace{400ms, 2000ms,  800ms}, Pace{300ms, 1600ms,  600ms}),
    };
    // clang-format on

    const MineProperties mines{.name = isYellow ? "twinYellowMine" : "twinBlueMine",
                               .speedCategory = 2,
                               .damage = 2,
                               .hitPoints = byMode(1.0, 2.0, 2.0),
                               .yOffset = 81,
                               .mineDelay = byMode(1400ms, 1200ms, 800ms)};
    const BulletTrain pairedFire{{.speedCategory = byMode(1, 1, 2), .damage = 2}, byMode(1100ms, 850ms, 750ms)};
    const BulletTrain bereavedFire{{.speedCategory = byMode(2, 2, 3), .damage = 2}, byMode(750ms, 600ms, 400ms)};

    return {.body = byMode(50.0, 60.0, 80.0),
            .thorax = byMode(36.0, 42.0, 60.0),
            .bodyPoints = 55,
            .thoraxPoints = 25,
            .dropPods = 4,
            .podDelay = 300ms,
            .podValue = 2,
            .phases = {{touring(swaying, LAYING_Y, paces[0]), mines},
                       {touring(mirroring, FIRING_Y, paces[1]), pairedFire},
                       {touring(ranging, FIRING_Y, paces[2]), bereavedFire}}};
}

} // namespace kelbrin::vorthane

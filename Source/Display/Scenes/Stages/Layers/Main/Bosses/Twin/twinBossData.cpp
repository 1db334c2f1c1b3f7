#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossData.h"

#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

// The pod doors hang 2 units below the thorax, and swallow a bullet that meets them a tick before it. From this height
// a bullet of any speed meets both in the same tick. The tests say so if a change to the fleet's guns spoils that.
constexpr double LAYING_Y = 120;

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

    // The twins keep the same time, so these never put both in one lane, nor let them cross. First they sway together,
    // then they mirror each other, and the survivor has the whole row. The harder the mode, the more lanes they cover.
    // clang-format off
    const Lanes swaying = byMode(
        isYellow ? Lanes{-2, -1, 0, -1}             : Lanes{0, 1, 2, 1},
        isYellow ? Lanes{-2, -1, 0, -1, -2, 0}      : Lanes{0, 1, 2, 1, 0, 2},
        isYellow ? Lanes{-2, 0, -1, 1, -2, -1}      : Lanes{0, 2, 1, 2, 0, 1});
    const Lanes mirroring = byMode(
        isYellow ? Lanes{-2, -1}                    : Lanes{2, 1},
        isYellow ? Lanes{-2, -1, 0, -1}             : Lanes{2, 1, 2, 1},
        isYellow ? Lanes{-2, 0, -1}                 : Lanes{1, 2, 0});
    const Lanes ranging = byMode(
        isYellow ? Lanes{1, 2, 0, -2, -1, 0}        : Lanes{-1, -2, 0, 2, 1, 0},
        isYellow ? Lanes{1, 2, 0, -2, -1, 1, -1, 0} : Lanes{-1, -2, 0, 2, 1, -1, 1, 0},
        isYellow ? Lanes{2, 0, -2, 1, -1, 2, -2, 0} : Lanes{-2, 0, 2, -1, 1, -2, 2, 0});

    const Pace paces[] = {
        //     EASY                         NORMAL                       EXTREME
        byMode(Pace{700ms, 3600ms, 3000ms}, Pace{450ms, 2400ms, 2500ms}, Pace{350ms, 2000ms, 2000ms}),
        byMode(Pace{500ms, 3000ms, 1000ms}, Pace{300ms, 1800ms,  800ms}, Pace{250ms, 1750ms,  700ms}),
        byMode(Pace{500ms, 2400ms, 1000ms}, Pace{300ms, 1500ms,  800ms}, Pace{250ms, 1400ms,  600ms}),
    };
    // clang-format on

    // Once the thoraxes have fallen the doors are no matter, and the lower the twins come, the less warning their
    // bullets give.
    const double firingY = byMode(100.0, 140.0, 150.0);

    // Two mines a rest in EASY and three in the harder modes. Any more, and in EXTREME they would soak up all the fire
    // held on a thorax from its slowest guns.
    const MineProperties mines{.name = isYellow ? "twinYellowMine" : "twinBlueMine",
                               .speedCategory = 2,
                               .damage = 2,
                               .hitPoints = byMode(1.0, 2.0, 2.0),
                               .yOffset = 81,
                               .mineDelay = byMode(1400ms, 800ms, 650ms)};
    // Trains too long for one shield in the harder modes, so that a gun has to raise another under fire.
    const double trainDamage = byMode(2.0, 2.0, 3.0);
    const BulletTrain pairedFire{{.speedCategory = byMode(1, 3, 3), .damage = trainDamage},
                                 byMode(1100ms, 300ms, 250ms)};
    const BulletTrain bereavedFire{{.speedCategory = byMode(2, 3, 3), .damage = trainDamage},
                                   byMode(750ms, 250ms, 200ms)};

    return {.body = byMode(50.0, 60.0, 80.0),
            .thorax = byMode(36.0, 42.0, 60.0),
            .bodyPoints = 55,
            .thoraxPoints = 25,
            .dropPods = 4,
            .podDelay = 300ms,
            .podValue = 2,
            .phases = {{touring(swaying, LAYING_Y, paces[0]), mines},
                       {touring(mirroring, firingY, paces[1]), pairedFire},
                       {touring(ranging, firingY, paces[2]), bereavedFire}}};
}

} // namespace kelbrin::vorthane

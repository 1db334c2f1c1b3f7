/*
 * Builds the spinner's four phases for the chosen mode. The phases alternate between two rows, one
 * between the lanes and one on them, and rolling() joins a row with the steps, time limit and pace
 * of a phase. Missiles belong to the phases on the lanes.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBossData.h"

namespace kelbrin::vorthane {
namespace {

// What changes with the mode in a phase's movement: the time of a move, the wait between moves and
// the time of the entry.
struct Pace {
    Millis speed;
    Millis wait;
    Millis startTime;
};

struct Row {
    std::vector<double> patternX;
    double patternY;
    int startIndex;
};

// Every phase starts upright and uses a quarter turn, which brings the turrets back to angles at
// which some point down. Without a `time` the phase has no limit of its own, as in the last one.
PhaseRecord rolling(const Row& row, std::vector<int> steps, std::optional<Millis> time, Pace pace) {
    return {.time = time,
            .pattern = StepPattern{std::move(steps), pace.wait},
            .patternX = row.patternX,
            .patternY = row.patternY,
            .startIndex = row.startIndex,
            .startTime = pace.startTime,
            .startRotate = 0,
            .rotate = 90,
            .speed = pace.speed};
}

} // namespace

SpinnerBossData spinnerBossData(ByMode byMode) {
    // With short arms the guns are a lane apart, and with long arms two.
    const Row betweenLanes{{-96, -32, 32, 96}, 128, 1};
    const Row onLanes{{-64, 0, 64}, 160, 2};

    // The mode sets the first two speeds only; the third is 160 throughout. NORMAL gives 180, 180
    // and 160.
    const auto missile = [speed = byMode(160.0, 180.0, 200.0)](double damage, double hitPoints) {
        return MissileProperties{.name = "spinningMissile",
                                 .speedAlternatives = {speed, speed, 160},
                                 .damage = damage,
                                 .hitPoints = hitPoints,
                                 .contributionToScore = 3,
                                 .yOffset = 35};
    };

    // clang-format off
    const Pace paces[] = {
        //     EASY                         NORMAL                       EXTREME
        byMode(Pace{500ms, 1800ms, 4000ms}, Pace{400ms, 1500ms, 3000ms}, Pace{300ms, 1500ms, 2000ms}),
        byMode(Pace{500ms, 1800ms, 2500ms}, Pace{400ms, 1500ms, 2000ms}, Pace{300ms, 1500ms, 1500ms}),
        byMode(Pace{400ms, 1600ms, 2400ms}, Pace{300ms, 1200ms, 2000ms}, Pace{200ms, 1200ms, 1500ms}),
        byMode(Pace{400ms, 1800ms, 1200ms}, Pace{300ms, 1500ms, 1200ms}, Pace{200ms, 1000ms, 1200ms}),
    };
    // Bullets are given as speed category, then damage: {1, 3} is category 1 with damage 3. An
    // offset of 0ms lets a volley leave all at once. The last phase has steps and a pace but no
    // time, so it goes on until the boss falls.
    const std::vector<SpinnerPhase> phases = {
        //       row           steps         time            delay  offset override  bullets  missile
        {rolling(betweenLanes, {2, 3, 2, 3}, 21s, paces[0]), 300ms, 500ms, {},       {1, 3},  {}},
        {rolling(onLanes,      {3, 3, 3, 3}, 16s, paces[1]), 300ms,   0ms, {},       {1, 3},  missile(4, 3)},
        {rolling(betweenLanes, {2, 3, 2, 3}, 11s, paces[2]), 200ms, 250ms, {},       {2, 1},  {}},
        {rolling(onLanes,      {1, 1, 1, 1}, {},  paces[3]), 200ms,   0ms, {},       {2, 3},  missile(2, 2)},
    };
    // clang-format on

    return {.body = byMode(45.0, 60.0, 80.0),
            .gun = byMode(20.0, 30.0, 40.0),
            .arm = 15,
            .bodyPoints = 75,
            .gunPoints = 25,
            .phases = phases};
}

} // namespace kelbrin::vorthane

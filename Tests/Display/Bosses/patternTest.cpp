#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossFactory.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/patternWalk.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {
namespace {

// The points of each move's legs.
std::vector<std::vector<int>> walk(const PhaseRecord& record, int moves) {
    std::vector<std::vector<int>> points(moves);
    PatternWalk pattern{record};
    for (std::vector<int>& move : points) {
        for (const Leg& leg : pattern.next().legs) {
            move.push_back(leg.point);
        }
    }
    return points;
}

TEST(PatternWalk, StepsBounceAtTheEndsOfTheRow) {
    const PhaseRecord record{.pattern = StepPattern{{2, 3, 2, 3}}, .patternX = {-96, -32, 32, 96}};
    const std::vector<std::vector<int>> expected = {{3}, {4, 2}, {1, 2}, {4, 3}, {1}, {4}, {2}, {1, 3}};
    EXPECT_EQ(walk(record, 8), expected);
}

TEST(PatternWalk, SpecialMoveSweepsFromAnEndNoSoonerThanTheThirdMove) {
    const PhaseRecord record{.pattern = StepPattern{{3}}, .patternX = {-96, -32, 32, 96}, .specialMove = true};
    const std::vector<std::vector<int>> expected = {{4}, {1}, {2, 3, 4}, {1}, {4}, {3, 2, 1}};
    EXPECT_EQ(walk(record, 6), expected);
}

TEST(BossTables, SpinnersTimedPhasesHaveTheirNumbersOfMoves) {
    using Totals = std::vector<std::optional<int>>;
    const std::pair<const char*, Totals> cases[] = {
        {"EASY", {10, 9, 6, {}}}, {"NORMAL", {12, 9, 8, {}}}, {"EXTREME", {12, 9, 8, {}}}};
    for (const auto& [mode, expected] : cases) {
        Totals totals;
        for (const SpinnerPhase& phase : spinnerBossData(ByMode{mode}).phases) {
            totals.push_back(moveTotal(phase.movement));
        }
        EXPECT_EQ(totals, expected) << mode;
    }
}

// The most that a phase's missiles can pay in a second, if each is worth that much.
double pointsPerSecond(const PhaseRecord& record, double worth) {
    const Millis cycle = record.speed + std::get<StepPattern>(record.pattern).wait;
    const int mostMissilesInACycle = record.specialMove ? record.pointCount() - 1 : 1;
    return worth * mostMissilesInACycle / (cycle / 1s);
}

TEST(BossTables, EndlessMissilesPayLessThanTheTimeTheyCost) {
    for (const char* mode : {"EASY", "NORMAL", "EXTREME"}) {
        SCOPED_TRACE(mode);
        const SatelliteBossData ship = satelliteBossData(ByMode{mode});
        const double worth =
            ship.missile.contributionToScore + 3 * (ship.fragment.contributionToScore + POD_CONTRIBUTION_TO_SCORE);
        for (const int phase : {PHASE_SEPARATED, PHASE_ALONE}) {
            EXPECT_LT(pointsPerSecond(ship.phases[phase - 1].movement, worth), TIME_BONUS_MULTIPLIER);
        }

        const SpinnerPhase last = spinnerBossData(ByMode{mode}).phases.back();
        EXPECT_LT(
            pointsPerSecond(last.movement, last.missileProperties->contributionToScore + POD_CONTRIBUTION_TO_SCORE),
            TIME_BONUS_MULTIPLIER);
    }
}

TEST(BossFactory, PodsFindALaneWithAGun) {
    for (const auto& [x, lane] : {std::pair{32, 0}, {-32, -64}, {33, 64}, {150, 128}, {231, 128}, {-200, -128}}) {
        EXPECT_EQ(nearestLaneX(x), lane) << x;
    }
}

} // namespace

} // namespace kelbrin::vorthane

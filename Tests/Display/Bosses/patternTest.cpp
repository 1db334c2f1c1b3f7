/*
 * Checks how PatternWalk moves a boss along its row, and whether the numbers in the boss tables
 * keep their balance. The table tests need no running stage: they work out points or shots per
 * second from the phase records and compare them with a limit or between modes. The last test
 * covers the choice of a lane for a pod.
 */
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
    // One entry for each move, filled in place by the loop below.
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
    // Starting from point 1, two steps lead to 3. Three more reach 4 after one and turn back to 2,
    // which makes the two legs 4 and 2. The next two go to 1 and back to 2. A leg thus ends at a
    // turn or at the goal, and the list of steps starts again with the fifth move.
    const std::vector<std::vector<int>> expected = {{3}, {4, 2}, {1, 2}, {4, 3}, {1}, {4}, {2}, {1, 3}};
    EXPECT_EQ(walk(record, 8), expected);
}

TEST(PatternWalk, SpecialMoveSweepsFromAnEndNoSoonerThanTheThirdMove) {
    const PhaseRecord record{.pattern = StepPattern{{3}}, .patternX = {-96, -32, 32, 96}, .specialMove = true};
    // Two plain moves of three steps go to 4 and back to 1. The third covers the same way but
    // stops at each point, giving three legs in place of one. Two plain moves follow before the
    // next sweep, which runs the other way.
    const std::vector<std::vector<int>> expected = {{4}, {1}, {2, 3, 4}, {1}, {4}, {3, 2, 1}};
    EXPECT_EQ(walk(record, 6), expected);
}

TEST(BossTables, SpinnersTimedPhasesHaveTheirNumbersOfMoves) {
    using Totals = std::vector<std::optional<int>>;
    // The empty last entry says that the final phase has no number of moves.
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
    // One missile is counted for each leg. A sweep starts at an end and stops at each other point,
    // so a row of 4 gives 3, while a plain move counts as 1.
    const int mostMissilesInACycle = record.specialMove ? record.pointCount() - 1 : 1;
    return worth * mostMissilesInACycle / (cycle / 1s);
}

TEST(BossTables, EndlessMissilesPayLessThanTheTimeTheyCost) {
    for (const char* mode : {"EASY", "NORMAL", "EXTREME"}) {
        SCOPED_TRACE(mode);
        const SatelliteBossData ship = satelliteBossData(ByMode{mode});
        // The highest worth of a missile: itself plus three fragments, with a pod counted for
        // each.
        const double worth =
            ship.missile.contributionToScore + 3 * (ship.fragment.contributionToScore + POD_CONTRIBUTION_TO_SCORE);
        for (const int phase : {PHASE_SEPARATED, PHASE_ALONE}) {
            // Phase numbers start at 1 and the table at 0. If such a phase paid more per second
            // than the time bonus, drawing out the fight would raise the score.
            EXPECT_LT(pointsPerSecond(ship.phases[phase - 1].movement, worth), TIME_BONUS_MULTIPLIER);
        }

        // The spinner's last phase is the one without a number of moves, so it is the one that can
        // be drawn out.
        const SpinnerPhase last = spinnerBossData(ByMode{mode}).phases.back();
        EXPECT_LT(
            pointsPerSecond(last.movement, last.missileProperties->contributionToScore + POD_CONTRIBUTION_TO_SCORE),
            TIME_BONUS_MULTIPLIER);
    }
}

// From easiest to hardest; the comparison of neighbouring modes below relies on this order.
constexpr const char* MODES[] = {"EASY", "NORMAL", "EXTREME"};

// The twins keep the same time, so stops in the same order keep them from meeting on the way.
TEST(BossTables, TwinsNeverMeet) {
    for (const char* mode : MODES) {
        const TwinBossData yellow = twinBossData(ByMode{mode}, TwinColour::Yellow);
        const TwinBossData blue = twinBossData(ByMode{mode}, TwinColour::Blue);
        // Only these two phases are compared, and both must hold a PairPattern, or std::get
        // throws.
        for (const int phase : {PHASE_LAYING, PHASE_PAIRED}) {
            SCOPED_TRACE(testing::Message() << mode << " phase " << phase);
            const PhaseRecord& left = yellow.phases[phase - 1].movement;
            const PhaseRecord& right = blue.phases[phase - 1].movement;
            const auto& leftStops = std::get<PairPattern>(left.pattern);
            const auto& rightStops = std::get<PairPattern>(right.pattern);
            // The loop below indexes both lists by one counter, so a difference in length has to
            // end the test here.
            ASSERT_EQ(leftStops.size(), rightStops.size());
            // The start is checked as well, since the first move sets out from there and not from
            // a stop.
            EXPECT_LT(left.xOf(left.startIndex), right.xOf(right.startIndex));
            for (std::size_t stop = 0; stop < leftStops.size(); ++stop) {
                EXPECT_LT(left.xOf(leftStops[stop].point), right.xOf(rightStops[stop].point));
                // Equal delays keep the twins at the same stop number.
                EXPECT_EQ(leftStops[stop].delay, rightStops[stop].delay);
            }
        }
    }
}

// Shots a second at a steady pace: one cycle is a move and a rest.
double shotsPerSecond(const PhaseRecord& record, double shotsPerStop, Millis rest) {
    // Six shots a stop with a move of 1000 ms and a rest of 1000 ms make 3 a second.
    return shotsPerStop / ((record.speed + rest) / 1s);
}

double twinShotsPerSecond(const TwinPhase& phase) {
    // The first stop's delay stands for the whole pattern.
    const Millis rest = std::get<PairPattern>(phase.movement.pattern).front().delay;
    const auto* mines = std::get_if<MineProperties>(&phase.weapon);
    const Millis gap = mines ? mines->mineDelay : std::get<BulletTrain>(phase.weapon).firingSpeed;
    // Shots are counted during the rest only: 1000 ms with a gap of 200 ms gives 5 a stop.
    return shotsPerSecond(phase.movement, static_cast<double>(rest / gap), rest);
}

double shipShotsPerSecond(const SatellitePhase& phase, int phaseNumber) {
    // These counts are written here and not read from the table, so a change in how the ship fires
    // must be repeated here.
    const int shotsPerStop = phaseNumber == PHASE_ALONE ? 3 : phaseNumber == PHASE_SEPARATED ? 7 : 6;
    return shotsPerSecond(phase.movement, shotsPerStop, std::get<StepPattern>(phase.movement.pattern).wait);
}

// Each phase of both fights fires more, and no slower, in each harder mode.
TEST(BossTables, TwinsAndShipGrowHarderModeByMode) {
    // Indexed by mode, then by phase, with the twins' phases before the ship's. Each pair holds
    // shots per second and the bullets' speed category.
    std::vector<std::vector<std::pair<double, int>>> byMode;
    for (const char* mode : MODES) {
        std::vector<std::pair<double, int>>& phases = byMode.emplace_back();
        for (const TwinPhase& phase : twinBossData(ByMode{mode}, TwinColour::Yellow).phases) {
            const auto* train = std::get_if<BulletTrain>(&phase.weapon);
            // Mines have no speed category; 0 in each mode lets them pass the speed check.
            phases.emplace_back(twinShotsPerSecond(phase), train ? train->bulletProperties.speedCategory : 0);
        }
        // Counts from 1 to match the phase constants that shipShotsPerSecond compares with.
        for (int number = 1; const SatellitePhase& phase : satelliteBossData(ByMode{mode}).phases) {
            phases.emplace_back(shipShotsPerSecond(phase, number++), phase.bulletProperties.speedCategory);
        }
    }
    for (std::size_t mode = 1; mode < byMode.size(); ++mode) {
        // Entries are paired by position, so a phase must have the same place in the table of each
        // mode.
        for (std::size_t phase = 0; phase < byMode[mode].size(); ++phase) {
            SCOPED_TRACE(testing::Message() << MODES[mode] << ", table entry " << phase);
            // The rate has to rise strictly, while the speed may stay the same.
            EXPECT_GT(byMode[mode][phase].first, byMode[mode - 1][phase].first);
            EXPECT_GE(byMode[mode][phase].second, byMode[mode - 1][phase].second);
        }
    }
}

TEST(BossFactory, PodsFindALaneWithAGun) {
    // The expected lanes lie 64 apart. A tie goes to the left: 32 is midway between 0 and 64 and
    // gives 0, and -32 gives -64. Positions beyond the outer lanes, such as 231 or -200, stay with
    // 128 and -128.
    for (const auto& [x, lane] : {std::pair{32, 0}, {-32, -64}, {33, 64}, {150, 128}, {231, 128}, {-200, -128}}) {
        EXPECT_EQ(nearestLaneX(x), lane) << x;
    }
}

} // namespace

} // namespace kelbrin::vorthane

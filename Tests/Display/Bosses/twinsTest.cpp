/*
 * Fights the twin bosses, whose bodies cannot be hurt until a thorax pool shared by both is spent.
 * The tests cover that order, the deaths of one or both twins, and whether a held gun can hit a
 * thorax while its twin rests. The held-fire cases share two helpers: holdFireOnYellow waits for
 * the rest and starts firing, and isHurtBeforeItMovesOn then has to be called before the twin
 * leaves.
 */
#include "Display/Bosses/bossFight.h"
#include "Utilities/lanes.h"

#include <set>

namespace kelbrin::vorthane {
namespace {

// Index 0 is the yellow twin and 1 the blue.
const TwinBoss& twin(const BossFight& fight, int index) {
    return *fight.boss<TwinBosses>().twins().at(index);
}

TEST(Twins, BodiesAreSafeUntilTheSharedThoraxPoolIsSpent) {
    for (const auto& [mode, body, boosted, pool] :
         {std::tuple{"EASY", 50., 70., 72}, {"NORMAL", 60., 84., 84}, {"EXTREME", 80., 112., 120}}) {
        SCOPED_TRACE(mode);
        BossFight fight{TWINS_MAP, mode};
        fight.strike("twinYellowFlames", 200);
        fight.strike("twinPodDoors", 200);
        EXPECT_EQ(fight.progress, 0);
        // One twin has 1.4 times the hit points of the other, as in 50 and 70. The set accepts
        // either as the stronger, but fails if both are equal.
        EXPECT_EQ((std::set{twin(fight, 0).bodyHitPoints(), twin(fight, 1).bodyHitPoints()}),
                  (std::set{body, boosted}));

        // Hits on either thorax draw on the same pool: on EASY 71 on the yellow and 1 on the blue
        // make 72.
        fight.strike("twinYellowPod", pool - 1);
        EXPECT_EQ(fight.score(), 0);
        fight.strike("twinBluePod", 1);
        EXPECT_EQ(fight.score(), 50);
        EXPECT_EQ(fight.count("twinYellowPod") + fight.count("twinBluePod") + fight.count("twinPodDoors"), 0u);
    }
}

TEST(Twins, DyingTogetherBothScoreDropTheirPodsAndWinOnce) {
    for (const int ticksApart : {0, 20, 37}) {
        BossFight fight{TWINS_MAP};
        fight.strike("twinYellowPod", 72);
        // 70 is enough for either twin, whichever has the larger body.
        fight.strike("twinYellowFlames", 70);
        fight.tick(ticksApart);
        fight.strike("twinBlueFlames", 70);
        // Time is measured from the second death whatever the gap, so the win must come between
        // 3.6 and 3.7 seconds after it, and the first death must not bring it forward.
        fight.advance(3600ms);
        EXPECT_EQ(fight.score(), 160);
        EXPECT_EQ(fight.progress, 1);
        EXPECT_EQ(fight.count("podTurbo"), 2u * twin(fight, 0).data().dropPods);
        EXPECT_EQ(fight.winRequests(), 0);
        fight.advance(100ms);
        EXPECT_EQ(fight.winRequests(), 1);
    }
}

TEST(Twins, SurvivorAlwaysReachesItsLastPhaseAndFires) {
    // Twelve delays, from 0 to 583 ticks, let the yellow twin die at different points of what
    // follows the loss of the thorax.
    for (int ticks = 0; ticks < 600; ticks += 53) {
        SCOPED_TRACE(ticks);
        BossFight fight{TWINS_MAP};
        ASSERT_TRUE(fight.reachesPhase(twin(fight, 1).behaviour(), PHASE_LAYING));
        fight.strike("twinYellowPod", 72);
        fight.tick(ticks);
        fight.strike("twinYellowFlames", 70);
        ASSERT_TRUE(fight.reachesPhase(twin(fight, 1).behaviour(), PHASE_BEREAVED));
        EXPECT_EQ(twin(fight, 1).body()->rotation, 0);
        EXPECT_TRUE(fight.comesToShow("eBulletPink", 3));
    }
}

// Holds the gun under the yellow twin, once that has come to rest at its first stop.
void holdFireOnYellow(BossFight& fight) {
    const PhaseRecord& laying = twin(fight, 0).data().phases.front().movement;
    // The first point of the first phase's pattern. std::get throws if that pattern is of another
    // kind than PairPattern.
    const double x = laying.xOf(std::get<PairPattern>(laying.pattern).front().point);
    // Exact equality works because the twin comes to rest on this very value. A failed assertion
    // leaves just this helper, so no gun would be held.
    ASSERT_TRUE(fight.advanceUntil([&] { return twin(fight, 0).body()->x == x; }));
    fight.holdGun(lanes::laneFromX(x) + 3);
}

// Call it while the yellow twin rests. Hits on doors and flames leave progress alone while the
// thorax pool lasts, so a rise means that a bullet got through to a thorax.
bool isHurtBeforeItMovesOn(BossFight& fight) {
    const double x = twin(fight, 0).body()->x;
    const double before = fight.progress;
    fight.advanceUntil([&] { return twin(fight, 0).body()->x != x; });
    return fight.progress > before;
}

TEST(Twins, HeldFireReachesARestingThoraxAtEveryBulletSpeed) {
    for (const char* mode : {"EASY", "NORMAL", "EXTREME"}) {
        for (int level = POWER_LEVEL_TURBO; level <= POWER_LEVEL_ULTRA; ++level) {
            BossFight fight{TWINS_MAP, mode};
            // Raised before the gun is held, so that all its bullets fly at one speed.
            fight.raisePowerLevelTo(level);
            holdFireOnYellow(fight);
            EXPECT_TRUE(isHurtBeforeItMovesOn(fight)) << mode << " at power level " << level;
        }
    }
}

// The doors may swallow the bullets that are in flight at the change, but none that follow.
TEST(Twins, HeldFireReachesARestingThoraxThroughAChangeOfPowerLevel) {
    for (const char* mode : {"EASY", "NORMAL", "EXTREME"}) {
        for (int ticks = 1; ticks <= 12; ++ticks) {
            BossFight fight{TWINS_MAP, mode};
            holdFireOnYellow(fight);
            fight.tick(ticks);
            // Even ticks raise the level to HYPER and odd ones to the level above it, so both
            // changes are tried at different points of the firing rhythm.
            fight.raisePowerLevelTo(POWER_LEVEL_HYPER + ticks % 2);
            // Lets the bullets fired before the change land, so that the measurement starts with
            // those that follow.
            fight.advance(1s);
            EXPECT_TRUE(isHurtBeforeItMovesOn(fight)) << mode << " after " << ticks << " ticks";
        }
    }
}

TEST(Twins, NeverActivatedLeaveNoListenerOrTimer) {
    TestStage stage;
    const auto inUse = [&] {
        return std::pair{stage.engine.events.listenerCount(), stage.engine.scheduler.pendingCount()};
    };
    const auto before = inUse();
    const auto twins = std::make_shared<TwinBosses>(stage.context(), 10);
    // The twins are still alive here, so a destructor cannot have tidied up: the constructor
    // itself must register nothing.
    EXPECT_EQ(inUse(), before);
}

} // namespace

} // namespace kelbrin::vorthane

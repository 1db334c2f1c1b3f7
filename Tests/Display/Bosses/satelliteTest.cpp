/*
 * Drives the satellite boss through its docked, separated and lone phases by dealing exact damage
 * to its parts, then checks phase, place and score. Damage to the satellites adds up in one pool:
 * two marks in it send them out and call them back, and its end leaves the hull alone. A score can
 * be read straight after a strike, but a change of phase takes game time, so the tests wait with
 * reachesPhase or advanceUntil before they look at positions.
 */
#include "Display/Bosses/bossFight.h"

namespace kelbrin::vorthane {
namespace {

constexpr char SATELLITE[] = "satBossSatellite";
constexpr char HULL[] = "satBossBody";

const BossBehaviour& behaviourOf(const BossFight& fight) {
    return fight.boss<SatelliteBoss>().behaviour();
}

// Uses up to ten seconds of play, so the fight has moved on when this returns. The start of a
// transition counts as leaving, whichever phase it leads to.
bool staysInPhase(BossFight& fight) {
    return !fight.advanceUntil([&] { return behaviourOf(fight).transitionInProgress(); }, 10s);
}

// Whether they stand on two neighbouring lanes.
bool areDocked(const BossFight& fight) {
    const auto satellites = fight.sprites(SATELLITE);
    // remainder rounds to the nearest lane, so 63.5 gives -0.5 and passes, where fmod would give
    // 63.5.
    return std::abs(std::remainder(satellites.at(0)->x, 64)) < 1 &&
           std::abs(satellites.at(1)->x - satellites.at(0)->x - 64) < 1;
}

TEST(SatelliteShip, DamageDrivesItThroughItsPhasesToItsDefeat) {
    // The last two numbers are what remains in the pool when the satellites leave and return. On
    // EASY, 96 - 58 - 1 = 37 damage changes nothing and one more sends them out; 58 - 24 - 1 = 33
    // does nothing and one more calls them back; the last 24 empty the pool.
    for (const auto& [mode, hull, pool, sendOut, callBack] :
         {std::tuple{"EASY", 50, 96, 58, 24}, {"NORMAL", 60, 120, 72, 30}, {"EXTREME", 60, 156, 94, 39}}) {
        SCOPED_TRACE(mode);
        BossFight fight{SATELLITE_MAP, mode};
        fight.makeFleetImmune();
        const Sprite& jaws = fight.boss<SatelliteBoss>().bossJaws();
        ASSERT_TRUE(fight.reachesPhase(behaviourOf(fight), PHASE_DOCKED));
        EXPECT_TRUE(areDocked(fight));
        fight.strike(SATELLITE, pool - sendOut - 1);
        EXPECT_TRUE(staysInPhase(fight));

        fight.strike(SATELLITE, 1);
        ASSERT_TRUE(fight.reachesPhase(behaviourOf(fight), PHASE_SEPARATED));
        EXPECT_EQ(fight.sprites(SATELLITE).at(1)->x, 128);
        EXPECT_TRUE(jaws.isPlaying());
        fight.strike(SATELLITE, sendOut - callBack - 1);
        EXPECT_TRUE(staysInPhase(fight));

        fight.strike(SATELLITE, 1);
        ASSERT_TRUE(fight.reachesPhase(behaviourOf(fight), PHASE_DOCKED));
        EXPECT_TRUE(areDocked(fight));
        // Resuming must not start the jaws again once the satellites are back.
        fight.pause();
        fight.resume();
        EXPECT_FALSE(jaws.isPlaying());

        fight.strike(SATELLITE, callBack);
        EXPECT_EQ(fight.score(), 90);
        EXPECT_EQ(fight.count("podTurbo"), 2u);
        ASSERT_TRUE(fight.reachesPhase(behaviourOf(fight), PHASE_ALONE));
        fight.strike(HULL, hull - 1);
        EXPECT_EQ(fight.score(), 90);
        fight.strike(HULL, 1);
        EXPECT_EQ(fight.score(), 165);
    }
}

TEST(SatelliteShip, TwoRequestsInOneTickSendTheSatellitesOutAndBack) {
    BossFight fight{SATELLITE_MAP};
    fight.strike(SATELLITE, 38);
    fight.strike(HULL, 25);
    // The fight begins docked, so the trip out to 128 has to be seen first; otherwise the wait for
    // PHASE_DOCKED could be met without any flight.
    ASSERT_TRUE(fight.advanceUntil([&] { return fight.sprites(SATELLITE).at(1)->x == 128; }));
    ASSERT_TRUE(fight.reachesPhase(behaviourOf(fight), PHASE_DOCKED));
    EXPECT_TRUE(areDocked(fight));
}

TEST(SatelliteShip, FallLeadsToTheLastPhaseForGoodWheneverItComes) {
    // Seventeen delays, from 0 to 592 ticks, place the final strike at different moments of the
    // movement that the first one sets off.
    for (int ticks = 0; ticks < 600; ticks += 37) {
        SCOPED_TRACE(ticks);
        BossFight fight{SATELLITE_MAP};
        fight.makeFleetImmune();
        fight.strike(SATELLITE, 72);
        fight.tick(ticks);
        fight.strike(SATELLITE, 24);
        ASSERT_TRUE(fight.reachesPhase(behaviourOf(fight), PHASE_ALONE));
        EXPECT_EQ(fight.sprites(HULL).at(0)->rotation, 180);
        EXPECT_TRUE(staysInPhase(fight));
    }
}

TEST(SatelliteShip, CannotBeDefeatedWhileItsSatellitesFly) {
    BossFight fight{SATELLITE_MAP};
    // Far more than the hull can take, yet it has to survive until the satellites are gone, and
    // then fall to a single point of damage.
    fight.strike(HULL, 200);
    fight.strike(SATELLITE, 96);
    EXPECT_EQ(fight.score(), 90);
    fight.strike(HULL, 1);
    EXPECT_EQ(fight.score(), 165);
}

TEST(SatelliteShip, FansComeDownOnLanes) {
    for (const auto& [mode, damage] : {std::pair{"EASY", 0}, {"EASY", 38}, {"EXTREME", 0}, {"EXTREME", 63}}) {
        SCOPED_TRACE(testing::Message() << mode << " after " << damage);
        BossFight fight{SATELLITE_MAP, mode};
        fight.strike(SATELLITE, damage);
        ASSERT_TRUE(fight.comesToShow("eBullet", 6));
        for (const Sprite* bullet : fight.sprites("eBullet")) {
            // Follows the bullet's straight path down to y = 400. From (0, 100) at velocity (32,
            // 150) it takes 2 seconds and arrives at x = 64, the middle of a lane.
            const double xAtGuns = bullet->x + bullet->linearVelocity.x * (400 - bullet->y) / bullet->linearVelocity.y;
            EXPECT_NEAR(std::remainder(xAtGuns, 64), 0, 16);
        }
    }
}

} // namespace

} // namespace kelbrin::vorthane

/*
 * Takes the spinner boss apart limb by limb and also leaves it alone, to check its hit points,
 * scores, phase times and reactions to lost guns. Damage to a limb counts towards the ship's total
 * as well. With two guns gone, a hit sends it into phase 4, but not during the entry, and a pause
 * holds the change back. Left alone, it goes through phases 1 to 3 by the clock and stays in 4.
 */
#include "Display/Bosses/bossFight.h"

namespace kelbrin::vorthane {
namespace {

TEST(Spinner, FallsToItsHitPointsAndScoresItsParts) {
    for (const auto& [mode, limb, total] : {std::tuple{"EASY", 35, 185}, {"NORMAL", 45, 240}, {"EXTREME", 55, 300}}) {
        SCOPED_TRACE(mode);
        BossFight fight{SPINNER_MAP, mode};
        EXPECT_EQ(fight.boss<Boss>().yActivate, -128);
        // The arm shares the gun's hit points, but only a hit on the gun fells it.
        fight.strike("spinningArm", limb);
        EXPECT_EQ(fight.count("spinningGun"), 4u);
        fight.strike("spinningGun", 1);
        EXPECT_EQ(fight.count("spinningGun"), 3u);
        EXPECT_EQ(fight.score(), 25);
        // It is still beyond the edge of the screen.
        EXPECT_EQ(fight.sprites("podTurbo").at(0)->x, 128);

        // On EASY 35 + 1 + 148 = 184 of 185 is now dealt, so the ship hangs on by one point. The
        // next strike of 5 overshoots, which must not change the score.
        fight.strike("spinningBody", total - limb - 2);
        EXPECT_EQ(fight.score(), 25);
        fight.strike("spinningBody", 5);
        EXPECT_EQ(fight.score(), 175);
        // The name is matched as a prefix, so this covers body, arms, guns and missiles together.
        EXPECT_EQ(fight.count("spinning"), 0u);
    }
}

TEST(Spinner, LeftAloneGoesThroughItsPhasesOnTime) {
    BossFight fight{SPINNER_MAP};
    fight.makeFleetImmune();
    const auto& spinner = fight.boss<SpinnerBoss>();
    // The sideways distance from hub to first gun shows whether the arms are drawn in (26.9) or
    // stretched out (59.4).
    const auto gunReach = [&] { return std::abs(fight.sprites("spinningGun")[0]->x - spinner.body()->x); };

    // Phase, length, reach and whether missiles appear. The lengths are whole numbers of rounds:
    // 10 * 2316 ms makes 23.16 seconds.
    const std::tuple<int, Millis, double, bool> phases[] = {
        {1, 10 * 2316ms, 26.9, false}, {2, 9 * 2316ms, 59.4, true}, {3, 6 * 2016ms, 26.9, false}};
    for (const auto& [phase, length, reach, hasMissiles] : phases) {
        SCOPED_TRACE(phase);
        ASSERT_TRUE(fight.reachesPhase(spinner.behaviour(), phase));
        EXPECT_NEAR(gunReach(), reach, 0.1);
        const Millis start = fight.engine.clock.now();
        bool sawMissile = false;
        // The condition also serves as a probe: it notes any missile seen on the way, and its
        // answer ends the wait at the next transition.
        fight.advanceUntil([&] {
            sawMissile |= fight.count("spinningMissile") > 0;
            return spinner.behaviour().transitionInProgress();
        });
        // Compared in ticks, because a change can only be noticed at a tick; 1.5 allows for one at
        // either end.
        EXPECT_NEAR((fight.engine.clock.now() - start) / TICK, length / TICK, 1.5);
        EXPECT_EQ(sawMissile, hasMissiles);
    }
    ASSERT_TRUE(fight.reachesPhase(spinner.behaviour(), 4));
    // Phase 4 has no time limit, so the wait has to run out without a transition.
    EXPECT_FALSE(fight.advanceUntil([&] { return spinner.behaviour().transitionInProgress(); }));
}

TEST(Spinner, LosingASecondGunInMidRollThrowsItIntoTheLastPhaseSquare) {
    BossFight fight{SPINNER_MAP};
    const auto& spinner = fight.boss<SpinnerBoss>();
    fight.strike("spinningGun", 35);
    fight.strike("spinningGun", 35);
    fight.strike("spinningBody", 1);
    EXPECT_EQ(spinner.behaviour().phaseNumber(), 1) << "not during the entry";

    ASSERT_TRUE(fight.reachesPhase(spinner.behaviour(), 1));
    fight.advance(700ms);
    fight.strike("spinningBody", 1);
    // The number changes with the strike itself, while the ship is still rolling. reachesPhase
    // then waits for the move to end before place and angle are checked.
    EXPECT_EQ(spinner.behaviour().phaseNumber(), 4);
    ASSERT_TRUE(fight.reachesPhase(spinner.behaviour(), 4));
    EXPECT_EQ(spinner.body()->position(), (Point{0, 160}));
    // Square means a multiple of 90 degrees: 270 leaves 0, whereas 275 would leave 5.
    EXPECT_EQ(std::fmod(spinner.body()->rotation, 90), 0);
}

TEST(Spinner, HitDuringAPauseStartsNothingUntilItIsOver) {
    BossFight fight{SPINNER_MAP};
    const auto& spinner = fight.boss<SpinnerBoss>();
    ASSERT_TRUE(fight.reachesPhase(spinner.behaviour(), 1));
    fight.strike("spinningGun", 35);
    fight.strike("spinningGun", 35);
    fight.pause();
    // Read after the pause has begun, so movement caused by the earlier strikes is not held
    // against it.
    const Point place = spinner.body()->position();
    fight.strike("spinningBody", 1);
    fight.advance(10s);
    EXPECT_EQ(spinner.body()->position(), place);
    fight.resume();
    EXPECT_TRUE(fight.reachesPhase(spinner.behaviour(), 4));
}

TEST(Spinner, CriticalPartFlashesRedAndGoesOutThoughAGunFalls) {
    BossFight fight{SPINNER_MAP};
    const Sprite& hub = *fight.sprites("spinningBody").at(0);
    fight.strike("spinningBody", 25);
    fight.advance(150ms);
    EXPECT_EQ(hub.blendMode, BlendMode::Add);
    EXPECT_EQ(hub.color, (Color{255, 0, 0}));
    // The gun falls while the hub is lit, and the hub must still return to its normal look within
    // the next 100 ms.
    fight.strike("spinningGun", 35);
    fight.advance(100ms);
    EXPECT_EQ(hub.blendMode, BlendMode::Normal);
    EXPECT_EQ(hub.color, WHITE);
}

} // namespace

} // namespace kelbrin::vorthane

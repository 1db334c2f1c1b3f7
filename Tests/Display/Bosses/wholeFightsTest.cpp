/*
 * Plays whole boss fights with TwoFingers on each pairing of map and mode, first undisturbed, then
 * through random pauses and deaths, then cut short by a teardown. Each time the tests look at the
 * requests the stage receives, since a fight must end in exactly one win, or in none once torn
 * down. Snapshots of sprites and velocities show that a pause freezes play and a resume restores
 * it. All random choices come from fixed seeds, so a failure can be repeated.
 */
#include "Display/Bosses/bossFight.h"
#include "Display/Bosses/twoFingers.h"

namespace kelbrin::vorthane {
namespace {

// Five minutes of play, which keeps a fight that cannot be won from looping for ever.
constexpr int TICK_LIMIT = 5 * 60 * TICKS_PER_SECOND;

class WholeFight : public testing::TestWithParam<std::tuple<std::string, std::string>> {
protected:
    static const std::string& map() { return std::get<0>(GetParam()); }
    static const std::string& mode() { return std::get<1>(GetParam()); }
};

// Three maps by three modes make nine fights. Map and mode are joined into the test name, so both
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bosses, WholeFight,
                         testing::Combine(testing::Values(SPINNER_MAP, TWINS_MAP, SATELLITE_MAP),
                                          testing::Values("EASY", "NORMAL", "EXTREME")),
                         [](const auto& info) { return std::get<0>(info.param) + std::get<1>(info.param); });

// Where everything of a boss's is, and which picture it shows.
std::vector<std::tuple<double, double, double, int>> stateOfPlay(const BossFight& fight) {
    std::vector<std::tuple<double, double, double, int>> state;
    for (const std::string_view prefix : {"spinning", "twin", "satBoss", "eBullet", "pod"}) {
        for (const Sprite* sprite : fight.sprites(prefix)) {
            state.emplace_back(sprite->x, sprite->y, sprite->rotation, sprite->frame());
        }
    }
    return state;
}

// Kept apart from stateOfPlay because it is compared at other times: before the pause and after
// the resume, not during the pause.
std::vector<Point> velocitiesOfShots(const BossFight& fight) {
    std::vector<Point> velocities;
    for (const std::string_view prefix : {"eBullet", "satBossBigMissile", "satBossSmallMissle"}) {
        for (const Sprite* sprite : fight.sprites(prefix)) {
            velocities.push_back(sprite->linearVelocity);
        }
    }
    return velocities;
}

// Restores power before the countdown starts, then lets time run until the loop is no longer
// paused. Call it when a death has stopped the stage.
void revive(BossFight& fight) {
    fight.send(StageRevive{});
    fight.core.powerUpSystem.reset();
    fight.send(RevivalCountDownStart{});
    ASSERT_TRUE(fight.advanceUntil([&] { return !fight.context().gameLoop.isPaused(); }));
}

TEST_P(WholeFight, IsWonWithTwoFingers) {
    BossFight fight{map(), mode()};
    TwoFingers player{fight};
    for (int tick = 0; tick < TICK_LIMIT && fight.requests.empty(); ++tick) {
        player.play();
    }
    // Gives a second request time to turn up; the comparison below allows a single win and nothing
    // else.
    fight.advance(5s);

    EXPECT_EQ(fight.requests, std::vector{TestStage::Request::stageWin});
    EXPECT_EQ(fight.progress, 1);
    // Each map has one of these names, so the sum is zero just when the boss of this map is gone.
    EXPECT_EQ(fight.count("spinningBody") + fight.count("twinBlueFlames") + fight.count("satBossBody"), 0u);
}

TEST_P(WholeFight, EndsInOneWinThroughPausesAndDeaths) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        BossFight fight{map(), mode(), seed};
        TwoFingers player{fight};
        Random chance{seed};
        for (int tick = 0; tick < TICK_LIMIT && fight.winRequests() == 0; ++tick) {
            // The pause further down is ended in the same pass, so a loop found paused here was
            // stopped by a death.
            if (fight.context().gameLoop.isPaused()) {
                player.letGo();
                revive(fight);
            } else if (fight.core.powerUpSystem.powerLevel() == POWER_LEVEL_DEAD) {
                player.letGo();
            } else if (chance.between(1, 60) == 1) {
                const auto velocities = velocitiesOfShots(fight);
                fight.pause();
                const auto paused = stateOfPlay(fight);
                fight.tick(chance.between(0, 30));
                ASSERT_EQ(stateOfPlay(fight), paused);
                fight.resume();
                ASSERT_EQ(velocitiesOfShots(fight), velocities);
                player.letGo();
            } else if (chance.between(1, 900) == 1) {
                // Now and then costs the fleet power, so that deaths occur even if the player
                // shields well.
                fight.core.powerUpSystem.subtract(1);
            }
            player.play();
        }
        fight.advance(5s);
        // Counts wins alone, since deaths may have brought other requests.
        EXPECT_EQ(fight.winRequests(), 1);
        EXPECT_EQ(fight.progress, 1);
    }
}

TEST_P(WholeFight, LeavesNothingBehindWhenTheStageIsTornDown) {
    Random chance{7};
    for (int round = 0; round < 6; ++round) {
        BossFight fight{map(), mode()};
        fight.makeFleetImmune();
        fight.grantsRequests = false;
        TwoFingers player{fight};
        // The last round ends in the wait for the win.
        const double progress = round < 5 ? chance.fraction() : 1;
        for (int tick = 0; tick < TICK_LIMIT && fight.progress < progress; ++tick) {
            player.play();
        }
        fight.tick(chance.between(0, 150));
        // The teardown has to work on a paused stage as well as on a running one.
        if (chance.coinFlip()) {
            fight.pause();
        }
        fight.director().deactivate();
        // Any timer left over would fire in this time and show up as a request, a sprite or a
        // physics body.
        fight.advance(5s);

        EXPECT_TRUE(fight.requests.empty());
        EXPECT_TRUE(stateOfPlay(fight).empty());
        EXPECT_EQ(fight.engine.physics.bodyCount(), 0u);
    }
}

TEST(BossDefeat, WinWaitsThroughAPauseAndADeath) {
    BossFight fight{SPINNER_MAP};
    // 185 is all the hit points of the spinner, so the wait for the win starts here.
    fight.strike("spinningBody", 185);
    fight.pause();
    fight.advance(10s);
    EXPECT_TRUE(fight.requests.empty());
    fight.resume();
    // The win is due after roughly 3 seconds of running time: 2.9 here are too few, and 0.2 more
    // after the revival are enough. The two stretches of 10 seconds must not count.
    fight.advance(2900ms);
    EXPECT_TRUE(fight.requests.empty());

    fight.send(StageProvisionallyLoseEnded{});
    fight.advance(10s);
    EXPECT_TRUE(fight.requests.empty());
    revive(fight);
    fight.advance(200ms);
    EXPECT_EQ(fight.winRequests(), 1);
}

} // namespace

} // namespace kelbrin::vorthane

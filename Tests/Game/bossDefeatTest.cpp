// What a player can do in the three seconds between a boss's end and the win.
#include "Support/testGame.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {
namespace {

// The fixture is a game itself, so the tests call tap(), pause() and advance() directly. Bases are
// constructed before members, which is why the engine exists when listener takes its owner.
struct BossDefeat : testing::TestWithParam<const char*>, TestGame {
    Owner listener{engine.owner};
    // Keeps the outcomes in the order of their arrival, so one comparison checks their order and
    // their number.
    std::string outcomes;

    BossDefeat() {
        listener.listen<StageWin>([this] { outcomes += "won "; });
        listener.listen<StageProvisionallyLoseEnded>([this] { outcomes += "lost "; });
        startStage({"EASY", GetParam(), "BOSS"});
    }

    bool showsBoss() const {
        return std::ranges::any_of(std::array{"spinningBody", "twinYellowFlames", "twinBlueFlames", "satBossBody"},
                                   [&](const char* name) { return !findSprites(engine.display, name).empty(); });
    }

    // Taps every gun in turn, with the fleet's power topped up all the while.
    void defeatBoss() {
        ASSERT_TRUE(advanceUntil([&] { return showsBoss(); }));
        for (int ticks = 0; showsBoss(); ++ticks) {
            // Ends a fight that gets nowhere after ten minutes of game time.
            ASSERT_LT(ticks, 10 * 60 * TICKS_PER_SECOND);
            core.powerUpSystem.powerUp(1);
            // Tick 0 taps gun1, tick 4 gun5 and tick 5 gun1 again.
            const Rect gun = findNamed(engine.display, "gun" + std::to_string(ticks % 5 + 1))->contentBounds();
            tap(gun.centre());
            tick();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Bosses, BossDefeat, testing::Values("LEVEL 01", "LEVEL 02", "LEVEL 03"));

TEST_P(BossDefeat, TheWinWaitsThroughAnExit) {
    defeatBoss();
    pause();
    choose("EXIT");
    advance(10s);
    choose("CONTINUE");
    // The stage is back but still paused, so these seconds must not use up the wait.
    advance(5s);
    EXPECT_EQ(outcomes, "");
    choose("RESUME");
    advance(10s);
    EXPECT_EQ(outcomes, "won ");
}

TEST_P(BossDefeat, ARestartForgetsTheWin) {
    defeatBoss();
    pause();
    choose("RESTART STAGE");
    waitForPlay();
    advance(4s);
    EXPECT_EQ(outcomes, "");
    defeatBoss();
    advance(10s);
    EXPECT_EQ(outcomes, "won ");
}

TEST_P(BossDefeat, AFleetThatDiesWithTheBossWinsOnceItIsRevived) {
    defeatBoss();
    // The loss is due in about a second and so overtakes the win, which still has three to go.
    destroyFleet();
    advance(10s);
    EXPECT_EQ(outcomes, "lost ");
    choose("CONTINUE");
    choose("SAVE");
    choose("USE CREDIT");
    advance(15s);
    EXPECT_EQ(outcomes, "lost won ");
}

TEST_P(BossDefeat, AFleetThatIsStillExplodingWhenTheWaitEndsHasWon) {
    defeatBoss();
    // Leaves 200 ms of the wait, less than the explosions take, so the win arrives before the
    // loss.
    advance(2800ms);
    destroyFleet();
    advance(10s);
    EXPECT_EQ(outcomes, "won ");
}

} // namespace

} // namespace kelbrin::vorthane

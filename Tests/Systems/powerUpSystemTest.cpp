/*
 * Feeds pods and hits to the power system and compares the events it sends, written as text, with
 * the expected ones. The balance is 1 after a reset, 3 at most and 0 at the loss, and each band
 * between whole numbers has its own rate up and down. The level follows when the balance reaches
 * the next whole number in the direction of travel, so a balance of 1.8 can belong to level 1 or
 * 2. Tests that set no mode run at the EXTREME rates of the table below.
 */
#include "Specifications/events.h"
#include "Support/testCore.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using Events = std::vector<std::string>;

struct PowerUpSystemTest : testing::Test, TestCore {
    PowerUpSystem& power = core.powerUpSystem;
    Events events;
    Owner listener{engine.owner};

    PowerUpSystemTest() {
        listener.listen<PowerLevelChange>([this](const PowerLevelChange& change) {
            // Checked here so that every change of level in every test is covered, without the
            // colour cluttering the expected texts.
            EXPECT_EQ(change.color, PowerUpSystem::powerLevelColors.at(change.powerLevel));
            events.push_back(fmt::format("{} to {} {} x{}", change.previousPowerLevel, change.powerLevel,
                                         change.powerLevelDisplayName, change.speedUpFactor));
        });
        listener.listen<PowerUpSystemBalanceUpdate>([this](const PowerUpSystemBalanceUpdate& update) {
            // Six significant digits keep the rounding errors of the sums out of the text.
            events.push_back(fmt::format("balance {:.6g}", update.balance));
        });
        listener.listen<StageProvisionallyLoseBegan>([this] { events.push_back("lost"); });
    }

    // Clearing first drops what a reset or an earlier call left, so the result belongs to this one
    // call.
    Events afterPods(double value) {
        events.clear();
        power.powerUp(value);
        return events;
    }

    Events afterHit(double damage) {
        events.clear();
        power.hit(damage);
        return events;
    }
};

TEST_F(PowerUpSystemTest, EachModeHasItsOwnRatesUpAndDown) {
    // The counts stand in the order they are used: up from 1 to 3, down to 0, then back from 0 to
    // 1. Each count starts where the one before it ended.
    const struct {
        const char* mode;
        int podsToHyper, podsToUltra, hitsToHyper, hitsToTurbo, hitsToDead, podsToTurbo;
        double ultraFactor;
    } modes[] = {{"EASY", 12, 16, 8, 16, 32, 10, 1},
                 {"NORMAL", 14, 16, 4, 12, 18, 16, 1.4},
                 {"EXTREME", 15, 20, 4, 8, 12, 20, 1.44}};
    const auto stepsToNextLevel = [&](const std::function<void(PowerUpSystem&, double)>& move) {
        int steps = 0;
        // The limit of 100 lies well above every expected count and ends the loop if the level
        // never moves.
        for (const int level = power.powerLevel(); power.powerLevel() == level && steps < 100; ++steps) {
            move(power, 1);
        }
        return steps;
    };

    for (const auto& expected : modes) {
        SCOPED_TRACE(expected.mode);
        core.gameConstants.setGamingMode(expected.mode);
        power.reset();
        EXPECT_EQ(stepsToNextLevel(&PowerUpSystem::powerUp), expected.podsToHyper);
        EXPECT_EQ(stepsToNextLevel(&PowerUpSystem::powerUp), expected.podsToUltra);
        EXPECT_EQ(power.speedUpFactor(), expected.ultraFactor);
        EXPECT_EQ(power.getBottomUpPodEquivalentToBalance(), expected.podsToHyper + expected.podsToUltra);
        // Pods are counted from balance 1 upwards. In EASY, 1.5 is half of the first band, 12 / 2
        // = 6 pods, and 0.5 lies below the start and gives 0.
        EXPECT_EQ(power.getBottomUpPodEquivalentToBalance(1.5), expected.podsToHyper / 2.0);
        EXPECT_EQ(power.getBottomUpPodEquivalentToBalance(0.5), 0);
        EXPECT_EQ(stepsToNextLevel(&PowerUpSystem::hit), expected.hitsToHyper);
        EXPECT_EQ(stepsToNextLevel(&PowerUpSystem::hit), expected.hitsToTurbo);
        EXPECT_EQ(stepsToNextLevel(&PowerUpSystem::hit), expected.hitsToDead);
        EXPECT_EQ(stepsToNextLevel(&PowerUpSystem::powerUp), expected.podsToTurbo);
    }
}

TEST_F(PowerUpSystemTest, WhatOverflowsABandGoesOnAtTheNextBandsRate) {
    // 1 + 13.5 / 15 is 1.9. Of the next 3 pods, 1.5 fill the band and the other 1.5 count at 20 to
    // a level, giving 2.075.
    EXPECT_EQ(afterPods(13.5), Events{"balance 1.9"});
    EXPECT_EQ(afterPods(3), (Events{"1 to 2 HYPER! x1.2", "balance 2.075"}));
    // 0.3 of the damage brings 2.075 down to 2 at 4 hits a level. The other 1.7 count at 8 a
    // level, giving 1.7875. The level stays at 2, since the balance has not reached 1.
    EXPECT_EQ(afterHit(2), Events{"balance 1.7875"});
}

TEST_F(PowerUpSystemTest, TheLevelMovesOneStepACallAndTheLastFallIsTheLoss) {
    EXPECT_EQ(afterPods(100), (Events{"1 to 2 HYPER! x1.2", "balance 3"}));
    EXPECT_EQ(afterPods(1), (Events{"2 to 3 ULTRA! x1.44", "balance 3"}));
    // 4 hits lead from 3 to 2, 8 more to 1, and the last 6 take half of the band of 12. The
    // balance falls at once to 0.5 but the level by one only, so even a hit of 0 moves it again.
    EXPECT_EQ(afterHit(18), (Events{"3 to 2 !HYPER x1.2", "balance 0.5"}));
    EXPECT_EQ(afterHit(0), (Events{"2 to 1 !TURBO x0.9", "balance 0.5"}));
    // The fall to level 0 sends the loss in place of a level change, and the speed factor stays as
    // it was. A further hit must not send a second loss.
    EXPECT_EQ(afterHit(100), (Events{"lost", "balance 0"}));
    EXPECT_EQ(power.speedUpFactor(), 0.9);
    EXPECT_EQ(afterHit(1), Events{"balance 0"});
    EXPECT_EQ(afterPods(20), (Events{"0 to 1 TURBO! x0.9", "balance 1"}));
}

TEST_F(PowerUpSystemTest, ABalanceWithinAThousandthOfAWholeNumberSnapsToIt) {
    // 1.998 is 0.002 short of 2 and stays. Another 0.0016 makes 1.9996, which snaps to 2 and so
    // raises the level.
    EXPECT_EQ(afterPods(0.998 * 15), Events{"balance 1.998"});
    EXPECT_EQ(afterPods(0.0016 * 15), (Events{"1 to 2 HYPER! x1.2", "balance 2"}));
}

TEST_F(PowerUpSystemTest, TheStagesObjectsChangeSpeedBeforeTheListenersHearButNotAtAReset) {
    struct Mover : GameObject {
        Callback onSpeed;
        void updateCurrentSpeed() override { onSpeed(); }
    };
    const auto mover = std::make_shared<Mover>();
    mover->onSpeed = [&] { events.push_back(fmt::format("speed x{}", power.speedUpFactor())); };
    core.gameLoop.prepare().regularFrameEventListeners.add(*mover);
    // The object already reads the new factor when it is called, ahead of both events.
    EXPECT_EQ(afterPods(15), (Events{"speed x1.2", "1 to 2 HYPER! x1.2", "balance 2"}));

    core.gameConstants.setGamingMode("EASY");
    // A new mode does not touch the factor in force until the reset. The reset then sends the
    // balance before the level, the reverse of a normal change.
    EXPECT_EQ(power.speedUpFactor(), 1.2);
    events.clear();
    power.reset();
    EXPECT_EQ(events, (Events{"balance 1", "1 to 1 TURBO! x0.5"}));
}

TEST_F(PowerUpSystemTest, ARevivalGivesImmunityToHitsForItsWholeDuration) {
    engine.events.send(StageReviveMid{2000ms});
    advance(1500ms);
    // The reset ends the immunity 500 ms early, so 3 hits at 12 a level take the balance from 1 to
    // 0.75.
    power.reset();
    EXPECT_EQ(afterHit(3), Events{"balance 0.75"});

    engine.events.send(StageReviveMid{2000ms});
    // Longer than the 500 ms the first revival had left, so its end must not cut the second one
    // short. An immune hit sends nothing, not even the balance.
    advance(1950ms);
    EXPECT_EQ(afterHit(3), Events{});
    // Immunity stops hits only: this still takes the balance from 0.75 to 0.5, and the hit after
    // the end takes it to 0.25.
    power.subtract(0.25);
    advance(50ms);
    EXPECT_EQ(afterHit(3), Events{"balance 0.25"});
}

} // namespace
} // namespace kelbrin::vorthane

/*
 * Checks how a stage ends: a fleet without power explodes and turns into a request for the loss, a
 * win is asked for at once or after a wait, and what comes first decides. The tests destroy the
 * fleet or call the stage's outcome directly, move the clock by hand and then read the requests
 * that the stage has recorded. The loss is due about a second after the power goes, between 950
 * and 1100 ms in the first test, and several other tests place a pause, a win or a second hit
 * inside that second.
 */
#include "Support/testStage.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr auto WIN = TestStage::Request::stageWin;
constexpr auto LOSS = TestStage::Request::stageProvisionallyLoseEnded;

class Outcome : public testing::Test {
protected:
    TestStage stage;
    // Bound to the stage above, which therefore has to be declared first.
    StageOutcome& outcome = stage.context().outcome;

    void destroyFleet() { stage.core.powerUpSystem.hit(1000); }

    void revive() {
        stage.core.powerUpSystem.reset();
        stage.send(RevivalCountDownStart{});
        stage.advance(3s);
    }

    auto redFlashes() {
        return std::ranges::count(shown<Rectangle>(stage.engine.display), Color{255, 0, 0}, &Rectangle::color);
    }

    // More than a question: it taps gun 3 and lets 200 ms pass, which callers have to count in
    // their timing.
    bool canFire() {
        stage.tapGun(3);
        stage.advance(200ms);
        return !stage.sprites("bullet").empty();
    }
};

TEST_F(Outcome, TheFleetExplodesFromTheOutsideInAndIsLostAgainAfterARevival) {
    // The second round shows that a revival clears away the first loss: the requests then hold two
    // losses, one for each death.
    for (const std::size_t loss : {1, 2}) {
        destroyFleet();
        std::vector<double> order;
        for (const Sprite* explosion : stage.sprites("fleetExplosion")) {
            order.push_back(explosion->x);
        }
        EXPECT_THAT(order, ElementsAre(-128, 128, -64, 64, 0));
        EXPECT_FALSE(canFire());
        // canFire() has used 200 ms, so this leads to 950 ms after the death, and the 150 ms
        // further down to 1100 ms.
        stage.advance(750ms);
        EXPECT_EQ(stage.sprites("fleetExplosion2").size(), 5);
        EXPECT_EQ(redFlashes(), 0);

        stage.advance(150ms);
        EXPECT_EQ(redFlashes(), 1);
        EXPECT_EQ(stage.requests, std::vector(loss, LOSS));
        EXPECT_TRUE(stage.context().gameLoop.isPaused());

        stage.advance(1s);
        EXPECT_EQ(redFlashes(), 0);
        EXPECT_TRUE(stage.sprites("fleetExplosion").empty());
        revive();
        EXPECT_TRUE(canFire());
        stage.advance(3s);
        EXPECT_EQ(stage.requests.size(), loss);
    }
}

TEST_F(Outcome, TheRevivedFleetBlinksTakesTouchesThroughoutAndEndsOpaque) {
    const Group& fleet = *findNamed(stage.engine.display, "gun3")->parent();
    stage.send(StageReviveMid{2000ms});
    // A blink has to reach full transparency within 250 ms. canFire() then runs while the 2000 ms
    // of the revival are still going on.
    ASSERT_TRUE(stage.advanceUntil([&] { return fleet.alpha == 0; }, 250ms));
    EXPECT_TRUE(canFire());
    stage.advance(2s);
    EXPECT_FALSE(stage.advanceUntil([&] { return fleet.alpha != 1; }, 1s));
}

TEST_F(Outcome, ThePauseMenuHoldsALossButDoesNotUndoIt) {
    destroyFleet();
    stage.advance(300ms);
    stage.pause();
    stage.advance(10s);
    EXPECT_TRUE(stage.requests.empty());
    stage.resume();
    EXPECT_FALSE(canFire());
    // The loss needs running time: 300 ms before the pause, 200 ms in canFire() and this second
    // make 1500 ms, while the 10 s of pause count for nothing.
    stage.advance(1s);
    EXPECT_THAT(stage.requests, ElementsAre(LOSS));
}

TEST_F(Outcome, AWreckThatGainsAndLosesPowerAgainIsLostOnce) {
    destroyFleet();
    stage.advance(300ms);
    // Power gained in the middle of the explosions does not bring the wreck back, so the second
    // hit must not start another set of five.
    stage.raisePowerLevelTo(POWER_LEVEL_TURBO);
    destroyFleet();
    EXPECT_EQ(stage.sprites("fleetExplosion").size(), 5);
    stage.advance(5s);
    EXPECT_THAT(stage.requests, ElementsAre(LOSS));
}

TEST_F(Outcome, RequestsDieWithTheirStage) {
    destroyFleet();
    // A loss and a win are both pending when the director is deactivated.
    outcome.requestWinAfter(3s);
    stage.advance(300ms);
    stage.director().deactivate();
    stage.advance(10s);
    EXPECT_TRUE(stage.requests.empty());
}

TEST_F(Outcome, AFleetThatDiesUnderTheTalliesIsNotLost) {
    outcome.requestWin();
    destroyFleet();
    EXPECT_TRUE(stage.sprites("fleetExplosion").empty());
    stage.advance(10s);
    EXPECT_THAT(stage.requests, ElementsAre(WIN));
}

TEST_F(Outcome, AWinDuringTheExplosionsComesFirstAndDecides) {
    destroyFleet();
    stage.advance(700ms);
    outcome.requestWin();
    // The red flash goes with the loss, so its absence shows that the explosions led to nothing.
    EXPECT_FALSE(stage.advanceUntil([&] { return redFlashes() > 0; }, 10s));
    EXPECT_THAT(stage.requests, ElementsAre(WIN));
}

TEST_F(Outcome, ADroppedRequestIsRepeatedUntilItIsAnsweredButNotInAPause) {
    for (const auto wanted : {LOSS, WIN}) {
        stage.grantsRequests = false;
        wanted == WIN ? outcome.requestWin() : outcome.requestLoss();
        stage.advance(4s);
        // Each() accepts repeats in whatever number, as long as they are all of the wanted kind.
        EXPECT_THAT(stage.requests, Each(wanted));

        stage.pause();
        stage.requests.clear();
        stage.grantsRequests = true;
        stage.advance(1s);
        EXPECT_TRUE(stage.requests.empty());
        stage.resume();
        stage.advance(1s);
        stage.resume();
        stage.advance(1s);
        // One granted request ends the repeats, even across two resumes. The exchange also empties
        // the list for the next round, which runs on the same stage.
        EXPECT_THAT(std::exchange(stage.requests, {}), ElementsAre(wanted));
    }
}

TEST_F(Outcome, ABossDefeatedAsTheFleetFallsStillYieldsTheWinAfterARevival) {
    outcome.requestWinAfter(TIME_TO_STAGE_WIN_AFTER_BOSS_DEFEAT);
    destroyFleet();
    stage.advance(10s);
    EXPECT_THAT(stage.requests, ElementsAre(LOSS));
    revive();
    // The fleet's fall used up about a second of the wait before the loss paused the game loop.
    // The rest runs after the revival.
    stage.advance(2100ms);
    EXPECT_THAT(stage.requests, ElementsAre(LOSS, WIN));
}

} // namespace
} // namespace kelbrin::vorthane

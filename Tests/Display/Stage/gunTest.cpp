/*
 * Presses, drags and lifts fingers on the stage's five guns and watches the bullets and shields
 * that appear. A held finger keeps its gun firing, unless it swipes far enough to raise a shield.
 * timesOfShots moves the clock tick by tick and dates each new bullet, and inTickOf allows for the
 * tick in which a shot falls due.
 */
#include "Support/testStage.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class Guns : public testing::Test {
protected:
    TestStage stage;

    // The name also matches longer ones such as bulletTurbo, so bullets of different levels are
    // counted together.
    std::size_t bullets() { return stage.sprites("bullet").size(); }
    std::size_t shields() { return stage.sprites("shield").size(); }
    void drag(TouchId touch, int gun, Point by) { stage.touches().move(touch, stage.gunPoint(gun) + by); }
    void lift(TouchId touch, int gun) { stage.touches().end(touch, stage.gunPoint(gun)); }

    // In milliseconds from now. No bullet may leave the screen in that time.
    std::vector<double> timesOfShots(Millis time) {
        std::vector<double> times;
        const Millis start = stage.engine.clock.now();
        for (const std::size_t before = bullets(); !hasReached(stage.engine.clock.now(), start + time);) {
            stage.tick();
            // resize stamps the bullets added in this tick with the present time and leaves
            // earlier entries alone. A bullet that vanished would shorten the list, hence the
            // condition above.
            times.resize(bullets() - before, (stage.engine.clock.now() - start).count());
        }
        return times;
    }

    static auto inTickOf(double time) { return DoubleNear(time + TICK.count() / 2, TICK.count() / 2 + 0.01); }
};

TEST_F(Guns, ATapFiresOnceUpItsLane) {
    stage.tapGun(2);
    EXPECT_THAT(timesOfShots(1s), ElementsAre(inTickOf(175)));
    const Sprite& bullet = *stage.sprites("bulletTurbo").at(0);
    EXPECT_EQ(bullet.x, -64);
    EXPECT_EQ(bullet.linearVelocity, (Point{0, -200}));
}

TEST_F(Guns, AHoldRepeatsUntilItIsLifted) {
    const TouchId touch = stage.holdGun(3);
    // The first shot comes after 175 ms, then one every 160 ms, so the sixth falls at 175 + 5 *
    // 160 = 975.
    EXPECT_THAT(timesOfShots(1s),
                ElementsAre(inTickOf(175), inTickOf(335), inTickOf(495), inTickOf(655), inTickOf(815), inTickOf(975)));
    lift(touch, 3);
    EXPECT_THAT(timesOfShots(500ms), ElementsAre());
}

TEST_F(Guns, AHigherLevelFiresSlowerAndSpeedsUpBulletsWithoutChangingThem) {
    stage.tapGun(1);
    stage.advance(200ms);
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    EXPECT_EQ(stage.sprites("bulletTurbo").at(0)->linearVelocity.y, -400);
    EXPECT_EQ(stage.sprites("buttonUltra").size(), 5);
    stage.holdGun(3);
    EXPECT_THAT(timesOfShots(600ms), ElementsAre(inTickOf(175), inTickOf(375), inTickOf(575)));
    EXPECT_EQ(stage.sprites("bulletUltra").size(), 3);
}

TEST_F(Guns, ASwipeOfTheFullDistanceEitherWayShieldsInsteadOfFiring) {
    for (const auto& [gun, travel] : {std::pair{1, -20.0}, {2, 20.0}, {3, -19.0}}) {
        const TouchId touch = stage.holdGun(gun);
        drag(touch, gun, {0, travel});
        lift(touch, gun);
    }
    // A travel of 20 up or down shields, while 19 still fires. These shields end between 1350 and
    // 1400 ms.
    stage.advance(1350ms);
    EXPECT_EQ(shields(), 2);
    EXPECT_EQ(stage.sprites("bullet").at(0)->x, 0);
    EXPECT_EQ(bullets(), 1);
    stage.advance(50ms);
    EXPECT_EQ(shields(), 0);
}

TEST_F(Guns, AFingerThatLeavesTheGunIsLiftedAndDoesNotPressTheNextOne) {
    const TouchId touch = stage.holdGun(2);
    drag(touch, 3, {});
    drag(touch, 3, {0, -40});
    drag(touch, 2, {0, -40});
    EXPECT_EQ(timesOfShots(1s).size(), 1);
    EXPECT_EQ(shields(), 0);
}

TEST_F(Guns, AFiringFingerMayShieldUnlessItsShotTookAShieldDown) {
    TouchId touch = stage.holdGun(3);
    stage.advance(400ms);
    drag(touch, 3, {0, -30});
    EXPECT_EQ(shields(), 1);
    EXPECT_THAT(timesOfShots(300ms), ElementsAre());
    lift(touch, 3);

    touch = stage.holdGun(3);
    stage.advance(200ms);
    EXPECT_EQ(shields(), 0);
    drag(touch, 3, {0, -30});
    EXPECT_EQ(shields(), 0);
    // The hold has run for 200 ms, so the shots at 335 and 495 ms fall into the next 340; the
    // refused swipe has not stopped the firing.
    EXPECT_EQ(timesOfShots(340ms).size(), 2);
}

TEST_F(Guns, OnlyANewSwipeRenewsAShieldAndOnlyThenDoesANewLevelCount) {
    const TouchId touch = stage.holdGun(1);
    drag(touch, 1, {0, -30});
    stage.swipeGun(2);
    stage.advance(1s);
    stage.raisePowerLevelTo(POWER_LEVEL_HYPER);
    EXPECT_EQ(stage.sprites("shieldHyper").size(), 2);
    drag(touch, 1, {0, -40});
    stage.swipeGun(2);

    // After 1400 ms in all, the first shield has gone on its old schedule, since its finger was
    // never lifted. The second was renewed at the new level and ends between 2050 and 2100 ms
    // after that.
    stage.advance(400ms);
    ASSERT_EQ(shields(), 1);
    EXPECT_EQ(stage.sprites("shield").front()->x, -64);
    stage.advance(1650ms);
    EXPECT_EQ(shields(), 1);
    stage.advance(50ms);
    EXPECT_EQ(shields() + bullets(), 0);
}

TEST_F(Guns, AThirdGunIsRefusedUntilAnotherIsReleased) {
    const TouchId first = stage.holdGun(1);
    stage.holdGun(2);
    const TouchId third = stage.holdGun(5);
    // This frees one of the two places, but the refused finger cannot take it by moving; the new
    // one on gun 4 can. Gun 1 still fires once, as after a tap.
    lift(first, 1);
    drag(third, 5, {0, -40});
    stage.holdGun(4);
    stage.advance(200ms);

    std::vector<double> lanes;
    for (const Sprite* bullet : stage.sprites("bullet")) {
        lanes.push_back(bullet->x);
    }
    EXPECT_THAT(lanes, ElementsAre(-128, -64, 64));
    EXPECT_EQ(shields(), 0);
}

TEST_F(Guns, APauseLetsGoOfEveryFingerAndHoldsTheShield) {
    stage.swipeGun(5);
    stage.holdGun(1);
    stage.holdGun(2);
    stage.pause();
    stage.tapGun(3);
    stage.advance(5s);
    stage.resume();
    EXPECT_THAT(timesOfShots(1s), ElementsAre());
    EXPECT_EQ(shields(), 1);

    // Two guns were held at the pause; had they kept their places, this one would be refused.
    stage.tapGun(3);
    EXPECT_EQ(timesOfShots(500ms).size(), 1);
}

TEST_F(Guns, TheWinSilencesAHeldGun) {
    stage.holdGun(3);
    stage.advance(200ms);
    stage.context().outcome.requestWin();
    stage.tapGun(1);
    EXPECT_THAT(timesOfShots(1s), ElementsAre());
    EXPECT_EQ(findNamed(stage.engine.display, "gun3"), nullptr);
}

TEST_F(Guns, ARammerOutsideTheFiveLanesHitsNothing) {
    for (const int index : {-3, 0, 6, 1, 5}) {
        stage.context().fleet.hitGunWithIndex(index, 4);
    }
    // Lanes 1 and 5 take 4 each, so 8 / 32 is lost; -3, 0 and 6 cost nothing.
    EXPECT_DOUBLE_EQ(stage.core.powerUpSystem.balance(), 1 - 8.0 / 32);
}

} // namespace
} // namespace kelbrin::vorthane

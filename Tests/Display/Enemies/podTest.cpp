/*
 * Follows a pod to its single end: claimed by the gun it reaches, or forfeited to a shield, a
 * bullet or a direct call. Each test puts pods on a fresh stage, moves the clock or calls the pod,
 * and then reads the score, the sprites or the power-up balance. A pod whose sprite is gone has
 * ended, and later calls must change nothing.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Pods/pod.h"
#include "Display/Enemies/enemyStage.h"

namespace kelbrin::vorthane {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(Pod, TheGunBelowClaimsItOnceForItsValueAndAPoint) {
    EnemyStage stage;
    const auto pod = stage.put<Pod>(Point{64, 300}, 3.0);
    ASSERT_TRUE(stage.advanceUntil([&] { return !pod->sprite(); }, 3s));
    // The pod has been claimed by now. A second claim would make the balance 6 and the score 2,
    // and a late forfeit would show an explosion.
    pod->claim();
    pod->forfeit();
    EXPECT_NEAR(stage.core.powerUpSystem.getBottomUpPodEquivalentToBalance(), 3, 1e-9);
    EXPECT_EQ(stage.score(), 1);
    EXPECT_THAT(stage.sprites("podExplosion"), IsEmpty());
}

TEST(Pod, AShieldForfeitsItAtAnyAge) {
    EnemyStage stage;
    stage.swipeGun(3);
    const auto pod = stage.put<Pod>(Point{0, 370}, 1.0);
    ASSERT_TRUE(stage.advanceUntil([&] { return !pod->sprite(); }, 700ms));
    pod->claim();
    EXPECT_THAT(stage.sprites("podExplosionTurbo"), SizeIs(1));
    EXPECT_EQ(stage.score(), 0);
}

TEST(Pod, BulletsPassItWhileItIsYoungAndForfeitItLater) {
    EnemyStage stage;
    stage.advance(2s);
    const auto pod = stage.put<Pod>(Point{0, 300}, 1.0);
    stage.tapGun(3);
    // The first shot is fired as the pod appears and must leave it whole; the same shot after this
    // period destroys it.
    stage.advance(POD_PERIOD_OF_INVULNERABILITY);
    ASSERT_TRUE(pod->sprite());
    stage.tapGun(3);
    stage.advance(500ms);
    EXPECT_FALSE(pod->sprite());
    EXPECT_EQ(stage.score(), 0);
}

TEST(Pod, BurstsUnseenOnceTheFleetIsDead) {
    EnemyStage stage;
    const auto pod = stage.put<Pod>(Point{0, 100}, 1.0);
    stage.core.powerUpSystem.subtract(1);
    pod->forfeit();
    EXPECT_FALSE(pod->sprite());
    EXPECT_THAT(stage.sprites("podExplosion"), IsEmpty());
}

TEST(Pod, TakesTheLookAndSpeedOfANewLevelWithoutStirringInAPause) {
    EnemyStage stage;
    const auto pod = stage.put<Pod>(Point{0, 100}, 1.0);
    stage.advance(1s);
    stage.pause();
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    stage.advance(1s);
    // One second at the first level moved it 50 units, and the paused second none. At the new
    // level a second is worth 100, hence 250 below.
    EXPECT_THAT(pod->sprite()->position(), isAt(0, 150));
    EXPECT_FALSE(pod->sprite()->isPlaying());
    stage.resume();
    stage.advance(1s);
    EXPECT_THAT(pod->sprite()->position(), isAt(0, 250));
    EXPECT_EQ(pod->sprite()->sequence().name, "podUltra");
    EXPECT_TRUE(pod->sprite()->isPlaying());
}

TEST(Pod, NewOnesStandOutFromAHintAboutPodsUntilTheNextHint) {
    EnemyStage stage;
    const auto drop = [&] { return stage.put<Pod>(Point{0, 0}, 1.0)->sprite(); };
    const auto before = drop();
    stage.send(TrainingHint{.animationId = 3, .duration = 1s});
    EXPECT_EQ(before->sequence().name, "podTurbo");
    EXPECT_EQ(drop()->sequence().name, "hintPod");
    stage.raisePowerLevelTo(POWER_LEVEL_HYPER);
    // A pod picks its look when it is made and again when the level changes, so the older pod
    // takes on the hint only here.
    EXPECT_EQ(before->sequence().name, "hintPod");
    stage.send(TrainingHint{.animationId = 0, .duration = 1s});
    EXPECT_EQ(drop()->sequence().name, "podHyper");
}

} // namespace
} // namespace kelbrin::vorthane

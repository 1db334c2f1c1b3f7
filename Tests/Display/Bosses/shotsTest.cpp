/*
 * Checks what boss missiles and mines leave behind when they are shot down, split, shielded
 * against or outlive their ship. Most cases put a single shot on a bare TestStage and hit it
 * directly; one needs a whole BossFight, because there the ship must be destroyed while its
 * missile is in the air. Effects such as pods and falling fragments come after a delay, so time is
 * advanced before they are counted.
 */
#include "Display/Bosses/bossFight.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossMine.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossMissile.h"

namespace kelbrin::vorthane {
namespace {

const MissileProperties BIG{"satBossBigMissile", {160, 160, 160}, 4, 3, 2};
const MissileProperties SMALL{"satBossSmallMissle", {160, 160, 160}, 1, 1, 1};

// With an empty fragment the missile drops a pod when it falls; with SMALL it breaks into three.
std::shared_ptr<EnemyMissile> launchMissile(TestStage& stage, Point start, std::optional<MissileProperties> fragment) {
    auto missile = std::make_shared<EnemyMissile>(stage.context(), Sheet::SatelliteBoss, start, BIG, 1, fragment);
    missile->activate();
    return missile;
}

TEST(BossMissile, ShotDownScoresOnceAndDropsAPodInTheNearestLane) {
    TestStage stage;
    const auto missile = launchMissile(stage, {50, 100}, {});
    missile->hit(2);
    EXPECT_TRUE(missile->sprite());
    // The second hit brings it down, and the third lands on a missile already beaten, which must
    // not add to the score of 2.
    missile->hit(2);
    missile->hit(2);
    EXPECT_EQ(stage.core.scoringSystem.getStageScore(), 2);
    stage.advance(DELAY_BEFORE_POD_DROP);
    ASSERT_EQ(stage.sprites("podTurbo").size(), 1u);
    // The missile was at x = 50, which is 14 from the lane at 64 and 50 from the one at 0.
    EXPECT_EQ(stage.sprites("podTurbo")[0]->x, 64);
}

TEST(BossMissile, SplitsIntoThreeLanesAtItsOwnSpeedEvenInMidHop) {
    for (const bool isHopping : {false, true}) {
        TestStage stage;
        const auto missile = launchMissile(stage, {0, 100}, SMALL);
        if (isHopping) {
            // The hop brings its own speed, and the fragments must fall at that 120 instead of the
            // 80 of a missile that never hopped.
            missile->hop({.speed = 120}, 100);
        }
        missile->hit(3);
        stage.tick(5);
        // A pause in the air must not set the fragments falling early.
        stage.pause();
        stage.resume();
        EXPECT_EQ(stage.sprites(SMALL.name).at(0)->linearVelocity, Point{});

        stage.advance(600ms);
        ASSERT_EQ(stage.sprites(SMALL.name).size(), 3u);
        // exchange hands back the old x and stores the next, so the fragments are expected from
        // left to right at -64, 0 and 64.
        for (double x = -64; const Sprite* fragment : stage.sprites(SMALL.name)) {
            EXPECT_EQ(fragment->x, std::exchange(x, x + 64));
            EXPECT_EQ(fragment->linearVelocity, (Point{0, isHopping ? 120.0 : 80.0}));
        }
    }
}

TEST(BossMissile, FinishesItsHopAndFallsThoughTheShipIsGone) {
    BossFight fight{SATELLITE_MAP};
    fight.strike("satBossSatellite", 38);
    ASSERT_TRUE(fight.comesToShow("satBossBigMissile"));
    // 38 + 58 spends the satellites' 96 and 50 finishes the hull, so the ship is beaten while the
    // missile is still under way.
    fight.strike("satBossSatellite", 58);
    fight.strike("satBossBody", 50);
    fight.advance(1s);
    const Sprite& missile = *fight.sprites("satBossBigMissile").at(0);
    EXPECT_EQ(missile.x, -64);
    EXPECT_GT(missile.linearVelocity.y, 0);
}

TEST(BossMine, PassesAShieldButCanBeShotForNothing) {
    for (const bool isShot : {false, true}) {
        TestStage stage;
        const MineProperties properties{.name = "twinBlueMine", .speedCategory = 2, .damage = 2, .hitPoints = 1};
        // The test keeps no pointer to the mine, so its life beyond this statement depends on what
        // activate sets up.
        std::make_shared<EnemyMine>(stage.context(), Sheet::SpinningAndTwinBosses, Point{0, 380}, properties)
            ->activate();
        isShot ? stage.tapGun(3) : stage.swipeGun(3);
        stage.advance(2s);
        EXPECT_TRUE(stage.sprites("twinBlueMine").empty());
        // The mine vanishes without a score either way; the power balance tells the two cases
        // apart, as it drops below 1 when the mine meets a shield.
        EXPECT_EQ(stage.core.powerUpSystem.balance() < 1, !isShot);
        EXPECT_EQ(stage.core.scoringSystem.getStageScore(), 0);
    }
}

} // namespace

} // namespace kelbrin::vorthane

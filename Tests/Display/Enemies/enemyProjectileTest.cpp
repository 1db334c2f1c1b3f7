/*
 * Fires single projectiles into an otherwise empty stage and checks their look, speed, heading and
 * effect. Each test puts a Shot, made of a start, a damage and a speed category, on the stage and
 * lets time run until an explosion appears or the sprite is gone. Damage is read from the fleet's
 * power balance, so the tests that measure it stay in TURBO, where speeds are halved.
 */
#include "Display/Enemies/enemyStage.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/angledEnemyBullet.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBomb.h"

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AngledEnemyBullet::Direction;

TEST(EnemyProjectile, EachCategoryHasItsLookAndSpeed) {
    EnemyStage stage;
    // In TURBO the same shots would fly at half the listed speeds, the first at 50 instead of 100.
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    const auto shot = [](int category) { return Shot{.speedCategory = category}; };
    const std::tuple<std::shared_ptr<Projectile>, const char*, double> CASES[] = {
        {stage.put<EnemyBullet>(shot(1)), "eBulletPurple", 100}, {stage.put<EnemyBullet>(shot(2)), "eBulletPink", 140},
        {stage.put<EnemyBullet>(shot(3)), "eBulletRed", 180},    {stage.put<EnemyBomb>(shot(2)), "eBombMedium", 50},
        {stage.put<EnemyBomb>(shot(3)), "eBombFast", 80},
    };
    for (const auto& [projectile, look, speed] : CASES) {
        EXPECT_EQ(projectile->sprite()->sequence().name, look);
        EXPECT_THAT(projectile->sprite()->linearVelocity, isAt(0, speed));
    }
}

TEST(EnemyProjectile, HurtsTheGunThatItReachesAndBurstsOnce) {
    EnemyStage stage;
    const auto bomb = stage.put<EnemyBomb>(Shot{{64, 360}, 4, 3});
    ASSERT_TRUE(stage.waitFor("bombExplosion"));
    // The bomb has already burst on the gun. Two more reports of a hit must add neither an
    // explosion nor any damage to its 4.
    bomb->hitGunAndDeactivate();
    bomb->hitShieldAndDeactivate();
    EXPECT_THAT(stage.placesOf("bombExplosion"), ElementsAre(isAt(64, bomb->sprite()->y - 10)));
    EXPECT_THAT(stage.sprites("shieldExplosion"), IsEmpty());
    EXPECT_NEAR(stage.damageTaken(), 4, 1e-6);
}

TEST(EnemyProjectile, BurstsHarmlesslyOnAShield) {
    EnemyStage stage;
    stage.put<EnemyBullet>(Shot{{-64, 340}, 4, 3});
    stage.swipeGun(2);
    ASSERT_TRUE(stage.waitFor("shieldExplosion"));
    EXPECT_THAT(stage.placesOf("shieldExplosionTurbo"), ElementsAre(isAt(-64, 390)));
    stage.advance(3s);
    EXPECT_EQ(stage.damageTaken(), 0);
}

TEST(AngledEnemyBullet, KeepsItsHeadingWhenThePowerLevelChangesItsPace) {
    EnemyStage stage;
    const auto bullet = stage.put<AngledEnemyBullet>(Shot{{-128, 198.53}, 2, 2}, Left);
    // A turn of -330.98 degrees equals one of 29.02, whose tangent is 77.67 / 140, so the sprite
    // points along its flight. A change of pace must scale both parts of the velocity alike, or
    // the two would drift apart.
    EXPECT_NEAR(bullet->sprite()->rotation, -330.98, 0.01);
    EXPECT_THAT(bullet->sprite()->linearVelocity, isAt(-77.67 / 2, 70));
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    EXPECT_THAT(bullet->sprite()->linearVelocity, isAt(-77.67, 140));
}

TEST(AngledEnemyBullet, StrikesAGunTheFurtherAsideTheHigherItStarts) {
    for (const auto& [y, lanesAside] : {std::pair{305.78, 1}, {213.33, 2}, {120.89, 3}}) {
        for (const auto& [direction, side] : {std::pair{Left, -1}, {Right, 1}}) {
            EnemyStage stage;
            stage.put<AngledEnemyBullet>(Shot{{side * -64.0, y}, 2, 3}, direction);
            ASSERT_TRUE(stage.waitFor("bulletExplosion"));
            // A bullet to the left starts at x = 64. From y = 120.89 it must land three lanes of
            // 64 further on, at -128, give or take a quarter of a lane.
            EXPECT_NEAR(stage.placesOf("bulletExplosion").at(0).x, side * 64 * (lanesAside - 1), 16) << y;
            stage.advance(1s);
            EXPECT_NEAR(stage.damageTaken(), 2, 1e-6);
        }
    }
}

TEST(AngledEnemyBullet, IsRetiredOnceItHasMissedTheFleet) {
    EnemyStage stage;
    // Flying right from the outermost lane takes it away from the guns, so only its own retirement
    // can empty sprite().
    const auto bullet = stage.put<AngledEnemyBullet>(Shot{{128, 120}, 2, 3}, Right);
    EXPECT_TRUE(stage.advanceUntil([&] { return !bullet->sprite(); }, 10s));
    EXPECT_EQ(stage.damageTaken(), 0);
}

} // namespace
} // namespace kelbrin::vorthane

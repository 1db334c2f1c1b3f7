/*
 * Launches enemies one at a time and follows them through flight, fire, hits, collisions and
 * departure. Most tests activate an enemy with EnemyStage::launch, advance the stage's clock to a
 * chosen moment and then read sprites, score and damage from the stage. The stage starts in TURBO,
 * so distances come out at half the nominal speed unless a test raises the level. An enemy whose
 * sprite() is empty has left play, and later hits on it must change nothing.
 */
#include "Display/Enemies/enemyStage.h"

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Enemy, EveryKindFliesTakesItsHitsAndPaysOutOnce) {
    // clang-format off
    constexpr struct {
        // The speed is the one for .s = 3 at full pace, and the explosion is a prefix of the
        // sequence name.
        const char* name;
        double hitPoints, score;
        std::size_t pods;
        double fastestSpeed;
        const char* explosion;
    } KINDS[] = {
        {"k",     3,  2, 1, 160, "smallExplosion4"}, {"s",     3,  4, 1, 150, "smallExplosion4"},
        {"ia",    3,  2, 1, 120, "smallExplosion1"}, {"ib",    3,  3, 1, 120, "smallExplosion1"},
        {"ic",    3,  3, 1, 120, "smallExplosion1"}, {"w",     3,  4, 1, 220, "smallExplosion4"},
        {"ob",    3,  3, 1, 160, "smallExplosion4"}, {"a",     3, 10, 1, 160, "smallExplosion3"},
        {"ppa",   3,  8, 1, 120, "smallExplosion3"}, {"ppb",   3,  6, 1, 120, "smallExplosion3"},
        {"ba",    6,  8, 1, 100, "smallExplosion3"}, {"bb",    6,  8, 1, 100, "smallExplosion3"},
        {"bc",    6,  6, 1, 200, "smallExplosion3"},
        {"sb",  180,  8, 1, 100, "smallExplosion2"}, {"sbh", 140, 12, 1, 100, "smallExplosion2"},
        {"mb",  240, 12, 2, 100, "smallExplosion2"}, {"mbh", 180, 16, 2, 100, "smallExplosion2"},
        {"lb",  380, 14, 3,  80, "smallExplosion2"}, {"lbh", 300, 20, 3,  80, "smallExplosion2"},
    };
    // clang-format on
    for (const auto& [name, hitPoints, score, pods, fastestSpeed, explosion] : KINDS) {
        SCOPED_TRACE(name);
        // A new stage for each kind lets score, explosions and pods be counted from zero.
        EnemyStage stage;
        const auto enemy = stage.launch(name, {.tiledRow = 10, .p = 1, .s = 3});
        EXPECT_EQ(enemy->yActivate, -608);
        EXPECT_EQ(enemy->x, enemy->sprite()->x);
        EXPECT_EQ(enemy->contributionToScore, score);
        EXPECT_EQ(enemy->numberOfPods, pods);

        const Point start = enemy->sprite()->position();
        stage.advance(500ms);
        // Half a second at TURBO's half speed covers a quarter of the listed speed: 160 gives 40.
        // The distance is measured in a straight line, so it relies on variant 1 not bending this
        // early.
        EXPECT_NEAR(length(enemy->sprite()->position() - start), fastestSpeed / 4, 1);

        // One hit point is left, so the sprite must survive. The next hit destroys the enemy, and
        // the one after it must not pay out again.
        enemy->hit(hitPoints - 1);
        EXPECT_TRUE(enemy->sprite());
        enemy->hit(1);
        enemy->hit(1);
        EXPECT_EQ(stage.score(), score);
        EXPECT_THAT(stage.sprites("a_"), IsEmpty());
        // There is one explosion for each pod, so mb shows two and lb three.
        EXPECT_THAT(stage.sprites(explosion), SizeIs(pods));
        stage.advance(DELAY_BEFORE_POD_DROP);
        EXPECT_THAT(stage.sprites("podTurbo"), SizeIs(pods));
    }
}

TEST(Enemy, SomeKindsFaceTheWayOfTheirPath) {
    // Odd and even do not mean the same for each kind: ia is reversed on its even variant here, ib
    // and ic on their odd ones.
    const std::tuple<const char*, int, const char*> LOOKS[] = {
        {"ia", 4, "a_03_indirect_rev"},  {"ia", 3, "a_03_indirect"},      {"ib", 5, "a_04_indirect_rev"},
        {"ib", 6, "a_04_indirect"},      {"ic", 7, "a_05_indirect_rev"},  {"ic", 8, "a_05_indirect"},
        {"ppa", 3, "a_08_pew_pewLeft"},  {"ppa", 4, "a_08_pew_pewRight"}, {"ppb", 5, "a_10_pew_pewLeft"},
        {"ppb", 6, "a_10_pew_pewRight"},
    };
    EnemyStage stage;
    for (const auto& [name, variant, look] : LOOKS) {
        EXPECT_EQ(stage.launch(name, {.p = variant})->sprite()->sequence().name, look);
    }
}

TEST(Enemy, FollowsThePowerLevelWithoutAJumpAndStandsStillInAPause) {
    EnemyStage stage;
    const auto enemy = stage.launch("k", {.p = 3, .s = 2});
    stage.advance(1s);
    stage.pause();
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    stage.advance(1s);
    // One second at 50 leads from -64 to -14. Applying the new pace to the time already flown
    // would give 36, and moving on during the pause would also shift it.
    EXPECT_THAT(enemy->sprite()->position(), isAt(0, -64 + 50));
    EXPECT_FALSE(enemy->sprite()->isPlaying());
    stage.resume();
    stage.advance(1s);
    EXPECT_THAT(enemy->sprite()->position(), isAt(0, -64 + 50 + 100));
    EXPECT_TRUE(enemy->sprite()->isPlaying());
}

TEST(Enemy, LeavesQuietlyAtTheEndOfItsPath) {
    EnemyStage stage;
    // Counted before the launch, so that the comparison at the end shows whether the enemy took
    // its physics body with it.
    const std::size_t bodies = stage.engine.physics.bodyCount();
    const auto enemy = stage.launch("mb", {.p = 1, .r = "0", .s = 3});
    ASSERT_TRUE(stage.advanceUntil([&] { return !enemy->sprite(); }, 8s));
    // The path is over, so even a hit far above its hit points must bring no score, explosion or
    // pod.
    enemy->hit(1000);
    stage.advance(DELAY_BEFORE_POD_DROP);
    EXPECT_EQ(stage.score(), 0);
    EXPECT_THAT(stage.sprites("smallExplosion"), IsEmpty());
    EXPECT_EQ(stage.engine.physics.bodyCount(), bodies);
    EXPECT_EQ(stage.context().gameLoop.regularFrameEventListeners.size(), 0);
}

TEST(Enemy, ItsPodWaitsOutAPauseAndThenFallsDownTheNearestLane) {
    EnemyStage stage;
    const auto enemy = stage.launch("ppb", {.p = 3, .firingToggles = FiringToggles{{false}}, .s = 3});
    // At just over -50 the nearest lane is -64, not 0, and that is where the pod must fall.
    stage.advanceUntil([&] { return enemy->sprite()->x > -50; });
    enemy->hit(3);
    stage.advance(100ms);
    stage.pause();
    stage.advance(1s);
    stage.resume();
    // With the 100 ms before the pause this is one tick short of 200 ms of running time. The
    // paused second must not count.
    stage.advance(100ms - TICK);
    EXPECT_THAT(stage.sprites("podTurbo"), IsEmpty());
    stage.tick();
    EXPECT_THAT(stage.placesOf("podTurbo"), ElementsAre(isAt(-64, 128 + 15, 1)));
}

TEST(Rammer, FallsToThreeTapsOfTheGunBelowIt) {
    EnemyStage stage;
    const auto rammer = stage.launch("k", {.p = 2, .s = 2});
    stage.advance(3s);
    for (const double hitPointsLeft : {2, 1, 0}) {
        // Each tap is followed until its shot has taken one hit point, so the three hits are told
        // apart.
        stage.tapGun(2);
        stage.advanceUntil([&] { return rammer->hitPoints() == hitPointsLeft; }, 3s);
    }
    EXPECT_FALSE(rammer->sprite());
    EXPECT_EQ(stage.score(), 2);
}

TEST(Rammer, CrashesThroughAShieldWithItsFullDamageAndPaysNothing) {
    for (const auto& [name, damage] : {std::pair{"w", 4}, {"ob", 3}}) {
        EnemyStage stage;
        const auto rammer = stage.launch(name, {.p = 1, .s = 3});
        // One of three hit points is left, yet the ram must still do its full damage of 4 or 3.
        rammer->hit(2);
        stage.advanceUntil([&] { return rammer->sprite()->y > 380; });
        // The shield goes up just before contact, so that it is still there when the rammer
        // arrives.
        stage.swipeGun(2);
        ASSERT_TRUE(stage.waitFor("ramExplosion2"));
        EXPECT_FALSE(rammer->sprite());
        EXPECT_THAT(stage.placesOf("ramExplosion2"), ElementsAre(isAt(-64, 416, 1)));
        stage.advance(2s);
        EXPECT_NEAR(stage.damageTaken(), damage, 1e-6);
        EXPECT_EQ(stage.score(), 0);
    }
}

TEST(Shooter, FiresFromBelowItsNoseWhereItsTogglesSay) {
    EnemyStage stage;
    const auto shooter = stage.launch("ppb", {.p = 3, .firingToggles = {{{false, true, false}}}, .s = 3, .ps = 1});
    ASSERT_TRUE(stage.waitFor("eBullet"));
    const Sprite& bullet = *stage.sprites("eBulletPurple").at(0);
    // Half the height reaches the nose and the other 0.05 leaves a gap. The bullet's centre lies
    // half its own height further down, so its top edge starts at the muzzle.
    const double muzzle = 128 + 0.55 * shooter->sprite()->height();
    EXPECT_THAT(bullet.position(), isAt(-64, muzzle + bullet.height() / 2, 1));
    // The shooter is still the last child of the layer, so the bullet was inserted before it and
    // not appended.
    EXPECT_EQ(stage.context().mainLayer->children().back().get(), &*shooter->sprite());
    stage.advance(12s);
    // The row of three toggles repeats, so beat 5 fires as well as beat 2: two bullets of 4 damage
    // each.
    EXPECT_NEAR(stage.damageTaken(), 2 * 4, 1e-6);
}

TEST(Shooter, TheAngledOneHaltsToFireToTheSidesThatItsTogglesSay) {
    EnemyStage stage;
    // The first row is for the left and the second for the right. Beat 1 reads false and true,
    // giving R; beat 2 reads true and true, giving L and R, hence RLR in the end.
    const auto shooter = stage.launch("a", {.p = 1, .firingToggles = {{{false, true}, {true}}}, .s = 3});
    const auto headings = [&] {
        std::string sides;
        for (const Sprite* bullet : stage.sprites("eBulletPink")) {
            sides += bullet->linearVelocity.x < 0 ? 'L' : 'R';
        }
        return sides;
    };
    ASSERT_TRUE(stage.waitFor("eBullet"));
    EXPECT_EQ(headings(), "R");
    const Point halt = shooter->sprite()->position();
    // The halt must last until a tick before 250 ms and be over a tick after it.
    stage.advance(250ms - TICK);
    EXPECT_EQ(shooter->sprite()->position(), halt);
    stage.tick(2);
    EXPECT_NE(shooter->sprite()->position(), halt);
    stage.advance(1500ms);
    EXPECT_EQ(headings(), "RLR");
}

TEST(Bomber, OpensItsBayForEveryDropAndThenFliesOn) {
    EnemyStage stage;
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    const auto bomber = stage.launch("bc", {.p = 1, .firingToggles = {{{true, true, false, false, false}}}, .s = 3});
    ASSERT_TRUE(stage.waitFor("eBomb"));
    const Sprite& bomb = *stage.sprites("eBombMedium").at(0);
    EXPECT_THAT(bomb.position(), isAt(-128, 48 + (bomber->sprite()->height() + bomb.height()) / 2, 1));
    // The second drop comes 320 ms after the first.
    stage.advance(700ms);
    // This is 380 ms after the second drop, and the bay is still open. Another 200 ms on, the
    // flying sequence must be back and playing.
    EXPECT_EQ(bomber->sprite()->sequence().name, "a_09_bomber_bomb");
    stage.advance(200ms);
    EXPECT_EQ(bomber->sprite()->sequence().name, "a_09_bomber");
    EXPECT_TRUE(bomber->sprite()->isPlaying());
    bomber->hit(6);
    // Bombs already dropped outlive their bomber, and the three false toggles have added none.
    EXPECT_THAT(stage.sprites("eBombMedium"), SizeIs(2));
}

} // namespace
} // namespace kelbrin::vorthane

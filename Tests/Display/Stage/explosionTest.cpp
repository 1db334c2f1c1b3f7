/*
 * Plays explosions and fires shots on a test stage and follows their sprites until the handles
 * turn empty, which shows that a sprite is gone. The stage's advance calls move time on, so
 * durations can be compared with the animation data to within a tick. Counts of listeners at the
 * end show that nothing stays registered on the game loop.
 */
#include "Display/Scenes/Stages/Layers/Main/explosion.h"
#include "Display/Stage/standIns.h"
#include "Specifications/Mappings/explosionSpriteSpecifications.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {
namespace {

TEST(Explosion, EveryKindLastsItsSequenceAndOneFrameMore) {
    TestStage stage;
    EXPECT_EQ(explosionSpriteSpecifications::SPRITE_SPECIFICATION_MAPPING.size(), 21);
    for (const auto& [kind, specification] : explosionSpriteSpecifications::SPRITE_SPECIFICATION_MAPPING) {
        const Handle<Sprite> sprite = showExplosion(stage.context(), kind, {})->sprite();
        // The end is worked out first, since the sequence can no longer be read once the sprite
        // has gone.
        const Millis end = stage.owner.now() + sprite->sequence().time + sprite->sequence().frameTime();
        ASSERT_TRUE(stage.advanceUntil([&] { return !sprite; }, 2s));
        EXPECT_NEAR(stage.owner.now().count(), end.count(), TICK.count()) << specification.animationNames.front();
    }
    EXPECT_EQ(stage.context().gameLoop.regularNonFrameEventListeners.size(), 0);
}

TEST(Explosion, AShieldExplosionChangesColourWithoutStartingAgain) {
    TestStage stage;
    const Handle<Sprite> sprite = showExplosion(stage.context(), ExplosionKind::shieldExplosion, {})->sprite();
    stage.advance(250ms);
    stage.raisePowerLevelTo(POWER_LEVEL_HYPER);
    EXPECT_EQ(sprite->sequence().name, "shieldExplosionHyper");
    // The first 250 ms still count: a sequence begun anew would be back at its first frame.
    EXPECT_EQ(sprite->frame(), 3);
    EXPECT_TRUE(stage.advanceUntil([&] { return !sprite; }, 350ms));
}

TEST(Explosion, NeitherItNorAShotAppearsOnceTheStageIsOver) {
    TestStage stage;
    stage.director().deactivate();
    EXPECT_FALSE(showExplosion(stage.context(), ExplosionKind::bigExplosion, {})->sprite());
    EXPECT_FALSE(StandInShot::fire(stage, {})->sprite());
}

TEST(Projectile, OneThatMissesTheFleetIsRetiredBelowTheScreen) {
    // The height of 568 exceeds the 480 of content by 88, half of it below, so the visible bottom
    // is 480 + 44 = 524.
    TestStage stage{{.screen = {320, 480, 320, 568}}};
    const auto shot = StandInShot::fire(stage, {250, -300});
    ASSERT_TRUE(stage.advanceUntil([&] { return !shot->sprite(); }, 12s));
    EXPECT_GT(shot->sprite()->contentBounds().top, 524);
    EXPECT_EQ(stage.context().gameLoop.regularNonFrameEventListeners.size(), 0);
}

} // namespace
} // namespace kelbrin::vorthane

/*
 * Checks which sound effects the events of play start, and in what order. Each test causes an
 * event and then asks heard, which compares the mixer's channels with the expected effects and
 * empties them for the next question. A sound left over from an earlier event, or one too many,
 * therefore fails the comparison.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Pods/pod.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBomb.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBullet.h"
#include "enemyStage.h"

namespace kelbrin::vorthane {
namespace {

using enum SoundEffect;

class SoundsOfPlay : public testing::Test {
protected:
    EnemyStage stage;

    // Silences anything that building the stage has started, so that the first comparison covers
    // the test's own events alone.
    void SetUp() override { stage.core.sounds.stop(); }

    // Whether exactly these have been started, in this order, since the last call.
    bool heard(const std::vector<SoundEffect>& effects) {
        // The actual sounds must be taken first, since taking them also frees the channels. The
        // expected effects are then played through the same system, so both lists are laid out on
        // the channels by the same rule.
        const std::vector<Sound> actual = takeSounds();
        for (const SoundEffect effect : effects) {
            stage.core.sounds.play(effect);
        }
        return actual == takeSounds();
    }

private:
    std::vector<Sound> takeSounds() {
        std::vector<Sound> sounds;
        for (int channel = SOUND_EFFECTS_CHANNEL_FIRST_REGULAR; channel <= SOUND_EFFECTS_CHANNEL_LAST; ++channel) {
            if (const Sound& sound = stage.engine.mixer.soundOn(channel)) {
                sounds.push_back(sound);
            }
        }
        stage.core.sounds.stop();
        return sounds;
    }
};

TEST_F(SoundsOfPlay, EachFamilyIsHitAndDestroyedWithItsOwnSounds) {
    const std::pair<const char*, std::vector<SoundEffect>> cases[] = {
        {"k", {enemyHit1, enemyDestroyedRam1}},   {"ia", {enemyHit1, enemyDestroyedRam2}},
        {"a", {enemyHit1, enemyDestroyedPew}},    {"ba", {enemyHit1, enemyDestroyedBomber}},
        {"sb", {enemyHit2, enemyDestroyedSmall}}, {"mbh", {enemyHit2, enemyDestroyedMedium, enemyDestroyedMedium}},
    };
    for (const auto& [name, effects] : cases) {
        stage.launch(name, {.p = 1})->hit(1000);
        EXPECT_TRUE(heard(effects)) << name;
    }
}

// A shot is heard when it appears and again when it ends, whereas a pod is silent until its end.
TEST_F(SoundsOfPlay, ShotsAndPodsSoundHowTheyEnd) {
    stage.put<EnemyBullet>(Shot{})->hitGunAndDeactivate();
    EXPECT_TRUE(heard({enemyBullet, fleetHitBullet}));
    stage.put<EnemyBomb>(Shot{})->hitShieldAndDeactivate();
    EXPECT_TRUE(heard({enemyBomb, shieldExplosion}));
    stage.put<Pod>(Point{}, 1)->claim();
    EXPECT_TRUE(heard({podCollection}));
    stage.put<Pod>(Point{}, 1)->forfeit();
    EXPECT_TRUE(heard({podDestroyed}));
}

TEST_F(SoundsOfPlay, TheFleetFiresShieldsAndFalls) {
    int powerLevel = POWER_LEVEL_TURBO;
    for (const SoundEffect shot : {fleetBulletTurbo, fleetBulletHyper, fleetBulletUltra}) {
        // Counts on the three power levels being consecutive numbers. Raising the level must
        // itself be silent, or the exact match below fails.
        stage.raisePowerLevelTo(powerLevel++);
        stage.tapGun(3);
        stage.advance(stage.core.gameConstants.GUN_GESTURE_IDENTIFICATION_TIME);
        EXPECT_TRUE(heard({shot}));
    }
    stage.swipeGun(1);
    EXPECT_TRUE(heard({fleetShield}));
    stage.core.powerUpSystem.reset();
    stage.context().fleet.hitGunWithIndex(2, 1000);
    EXPECT_TRUE(heard({fleetHitEnemy, fleetDestroyed}));
}

} // namespace
} // namespace kelbrin::vorthane

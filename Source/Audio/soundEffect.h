// The sound effects, by name.
#pragma once

namespace kelbrin::vorthane {

// Identifies a sound effect and serves as the key under which Sounds keeps the loaded sound. A new
// enumerator also needs a row in FILE_STEMS in sounds.cpp, since playing an effect without one
// makes std::map::at throw.
enum class SoundEffect {
    beams,
    bossDestroyed,
    bossMineDestroyed,
    bossTwinsMineLaid,
    bossPartDestroyed,
    bossSatelliteArrives,
    bossSatellitesDetach,
    bossSpinningArrives,
    bossSpinningAttack,
    bossTwinsArrive,
    countDown,
    enemyBomb,
    enemyBullet,
    enemyDestroyedBomber,
    enemyDestroyedLarge,
    enemyDestroyedMedium,
    enemyDestroyedPew,
    enemyDestroyedRam1,
    enemyDestroyedRam2,
    enemyDestroyedSmall,
    enemyHit1,
    enemyHit2,
    fleetBulletTurbo,
    fleetBulletHyper,
    fleetBulletUltra,
    fleetDestroyed,
    fleetHitBullet,
    fleetHitEnemy,
    fleetShield,
    menuButton,
    podCollection,
    podDestroyed,
    powerUp,
    powerDown,
    scoreBonus,
    shieldExplosion,
    vStar,
    vStar2,
};

} // namespace kelbrin::vorthane

// The explosions, by name.
#pragma once

namespace kelbrin::vorthane {

// The values are implicit, from 0 for podExplosionTurbo to 20 for fleetExplosion2, so a name
// inserted midway shifts the number of each one after it.
enum class ExplosionKind {
    podExplosionTurbo,
    podExplosionHyper,
    podExplosionUltra,
    sparkTurbo,
    sparkHyper,
    sparkUltra,
    smallExplosion1,
    smallExplosion2,
    smallExplosion3,
    smallExplosion4,
    shieldExplosion,
    bombExplosion,
    bulletExplosion,
    ramExplosion,
    ramExplosion2,
    bigExplosion,
    bigExplosion2,
    bigExplosionsMix,
    bigExplosionsShort,
    fleetExplosion,
    fleetExplosion2,
};

} // namespace kelbrin::vorthane

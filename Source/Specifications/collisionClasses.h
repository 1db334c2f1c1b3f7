// The classes of physics body, and which of them meet.
#pragma once

#include "Platform/Physics/physics.h"

namespace kelbrin::vorthane {

// In alphabetical order, which is the order of the two within a colliding pair.
enum class CollisionTag {
    // The values count up from 0 here to 8 for `topBoundary`, so comparing two tags by value
    // compares them by name. A new tag has to go in its alphabetical place to keep that true.
    boss,
    enemy,
    enemyMissile,
    enemyProjectile,
    fleetBullet,
    fleetGun,
    fleetShield,
    pod,
    topBoundary
};

// These follow the order of the bits below, not that of the enum. A tag's value is not its bit
// number: `boss` is 0 as a tag, but its bit is 1 << 4.
inline constexpr CollisionTag COLLISION_TAG_FLEET_GUN = CollisionTag::fleetGun;
inline constexpr CollisionTag COLLISION_TAG_FLEET_BULLET = CollisionTag::fleetBullet;
inline constexpr CollisionTag COLLISION_TAG_FLEET_SHIELD = CollisionTag::fleetShield;
inline constexpr CollisionTag COLLISION_TAG_ENEMY = CollisionTag::enemy;
inline constexpr CollisionTag COLLISION_TAG_BOSS = CollisionTag::boss;
inline constexpr CollisionTag COLLISION_TAG_ENEMY_PROJECTILE = CollisionTag::enemyProjectile;
inline constexpr CollisionTag COLLISION_TAG_POD = CollisionTag::pod;
inline constexpr CollisionTag COLLISION_TAG_TOP_BOUNDARY = CollisionTag::topBoundary;
inline constexpr CollisionTag COLLISION_TAG_ENEMY_MISSILE = CollisionTag::enemyMissile;

// clang-format off
inline constexpr std::uint16_t GUN_BIT        = 1 << 0;
inline constexpr std::uint16_t BULLET_BIT     = 1 << 1;
inline constexpr std::uint16_t SHIELD_BIT     = 1 << 2;
inline constexpr std::uint16_t ENEMY_BIT      = 1 << 3;
inline constexpr std::uint16_t BOSS_BIT       = 1 << 4;
inline constexpr std::uint16_t PROJECTILE_BIT = 1 << 5;
inline constexpr std::uint16_t POD_BIT        = 1 << 6;
inline constexpr std::uint16_t TOP_BIT        = 1 << 7;
// This is 256, which no longer fits in eight bits, so masks have to stay at least 16 bits wide.
inline constexpr std::uint16_t MISSILE_BIT    = 1 << 8;

//                                                                    is              meets
inline constexpr CollisionFilter COLLISION_FILTER_FLEET_GUN        = {GUN_BIT,        PROJECTILE_BIT | POD_BIT |
                                                                                      MISSILE_BIT};
// The table is symmetric: bullets list POD_BIT, and pods list BULLET_BIT. A change to one row
// needs its counterpart in the other. No row lists its own bit.
inline constexpr CollisionFilter COLLISION_FILTER_FLEET_BULLET     = {BULLET_BIT,     ENEMY_BIT | BOSS_BIT | POD_BIT |
                                                                                      TOP_BIT | MISSILE_BIT};
// Missiles are not listed, so a shield does not meet them, though the gun does.
inline constexpr CollisionFilter COLLISION_FILTER_FLEET_SHIELD     = {SHIELD_BIT,     PROJECTILE_BIT | POD_BIT};
// Enemies and bosses meet bullets alone; touching the gun or the shield is no collision.
inline constexpr CollisionFilter COLLISION_FILTER_ENEMY            = {ENEMY_BIT,      BULLET_BIT};
inline constexpr CollisionFilter COLLISION_FILTER_BOSS             = {BOSS_BIT,       BULLET_BIT};
// Unlike missiles, projectiles do not meet bullets and so cannot be shot down through a collision.
inline constexpr CollisionFilter COLLISION_FILTER_ENEMY_PROJECTILE = {PROJECTILE_BIT, GUN_BIT | SHIELD_BIT};
// The mask is 1 | 2 | 4 = 7, everything that belongs to the fleet.
inline constexpr CollisionFilter COLLISION_FILTER_POD              = {POD_BIT,        GUN_BIT | BULLET_BIT | SHIELD_BIT};
inline constexpr CollisionFilter COLLISION_FILTER_TOP_BOUNDARY     = {TOP_BIT,        BULLET_BIT};
inline constexpr CollisionFilter COLLISION_FILTER_ENEMY_MISSILE    = {MISSILE_BIT,    GUN_BIT | BULLET_BIT};
// clang-format on

} // namespace kelbrin::vorthane

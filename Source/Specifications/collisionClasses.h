// The classes of physics body, and which of them meet.
#pragma once

#include "Platform/Physics/physics.h"

namespace kelbrin::vorthane {

// In alphabetical order, which is the order of the two within a colliding pair.
enum class CollisionTag {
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
//                                                                    is   meets
inline constexpr CollisionFilter COLLISION_FILTER_FLEET_GUN        = {1,   32 | 64 | 256};
inline constexpr CollisionFilter COLLISION_FILTER_FLEET_BULLET     = {2,   8 | 16 | 64 | 128 | 256};
inline constexpr CollisionFilter COLLISION_FILTER_FLEET_SHIELD     = {4,   32 | 64};
inline constexpr CollisionFilter COLLISION_FILTER_ENEMY            = {8,   2};
inline constexpr CollisionFilter COLLISION_FILTER_BOSS             = {16,  2};
inline constexpr CollisionFilter COLLISION_FILTER_ENEMY_PROJECTILE = {32,  1 | 4};
inline constexpr CollisionFilter COLLISION_FILTER_POD              = {64,  1 | 2 | 4};
inline constexpr CollisionFilter COLLISION_FILTER_TOP_BOUNDARY     = {128, 2};
inline constexpr CollisionFilter COLLISION_FILTER_ENEMY_MISSILE    = {256, 1 | 2};
// clang-format on

} // namespace kelbrin::vorthane

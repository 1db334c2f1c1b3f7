/*
 * Completes a body's outline with the filter of its class and an identity, and hands it to the
 * physics. The filter settles which bodies can meet at all; the identity is what the collision
 * handler and the rules read back from a contact.
 */
#include "Display/Scenes/Stages/Collisions/collisionBody.h"

namespace kelbrin::vorthane {
namespace {

constexpr CollisionFilter filterOf(CollisionTag collisionTag) {
    switch (collisionTag) {
    case CollisionTag::boss: return COLLISION_FILTER_BOSS;
    case CollisionTag::enemy: return COLLISION_FILTER_ENEMY;
    case CollisionTag::enemyMissile: return COLLISION_FILTER_ENEMY_MISSILE;
    case CollisionTag::enemyProjectile: return COLLISION_FILTER_ENEMY_PROJECTILE;
    case CollisionTag::fleetBullet: return COLLISION_FILTER_FLEET_BULLET;
    case CollisionTag::fleetGun: return COLLISION_FILTER_FLEET_GUN;
    case CollisionTag::fleetShield: return COLLISION_FILTER_FLEET_SHIELD;
    case CollisionTag::pod: return COLLISION_FILTER_POD;
    case CollisionTag::topBoundary: return COLLISION_FILTER_TOP_BOUNDARY;
    }
    // Only a value outside the listed tags gets here.
    return {};
}

} // namespace

void addCollisionBody(Physics& physics, const Handle<DisplayObject>& displayObject, CollisionTag collisionTag,
                      std::weak_ptr<GameObject> object, BodyDefinition outline) {
    outline.filter = filterOf(collisionTag);
    // The weak pointer means that a body does not keep its game object alive. User data already in
    // the outline is replaced.
    outline.userData = CollisionIdentity{collisionTag, std::move(object)};
    physics.addBody(displayObject, std::move(outline));
}

} // namespace kelbrin::vorthane

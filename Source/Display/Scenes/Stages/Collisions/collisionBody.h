// Makes a display object take part in the stage's collisions.
#pragma once

#include "Display/Scenes/Stages/Collisions/collidable.h"
#include "Specifications/collisionClasses.h"
#include "Systems/GameLoop/gameObject.h"

namespace kelbrin::vorthane {

// The user data of every body that the collision rules know.
struct CollisionIdentity {
    CollisionTag collisionTag;
    // Empty for the top boundary.
    std::weak_ptr<GameObject> object;
};

// Gives `displayObject` a sensor body with the filter of its class. `object` is what the rules will act on, and has to
// implement that class's interface (collidable.h). `outline` needs only its type and its shapes or radius, as in
// {.radius = 20} or spriteUtils.preparePhysicsArguments(specification).
void addCollisionBody(Physics& physics, const Handle<DisplayObject>& displayObject, CollisionTag collisionTag,
                      std::weak_ptr<GameObject> object, BodyDefinition outline);

} // namespace kelbrin::vorthane

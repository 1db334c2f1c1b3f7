// Hands each of the platform's collisions to the callback of its pair of collision classes.
#pragma once

#include "Display/Scenes/Stages/Collisions/collisionBody.h"
#include "Platform/Time/owner.h"

#include <map>

namespace kelbrin::vorthane {

class CollisionHandler {
public:
    using CollisionCallback = std::function<void(const Collision&)>;

    explicit CollisionHandler(Owner& parent) : owner_(parent) {}

    // A pair may be named in either order, and has at most one callback.
    void registerCollisionCallbackBetweenTags(CollisionTag tagA, CollisionTag tagB, CollisionCallback callback);
    void cancelCollisionCallbackBetweenTags(CollisionTag tagA, CollisionTag tagB);
    void invokeCollisionCallback(const Collision& collision) const;

    void activate();
    void deactivate();

private:
    Owner owner_;
    std::map<std::pair<CollisionTag, CollisionTag>, CollisionCallback> callbacks_;
};

} // namespace kelbrin::vorthane

/*
 * Looks up the callback for each reported collision by the tags of its two bodies. Registering,
 * cancelling and looking up all sort the pair first, so that (pod, fleetGun) and (fleetGun, pod)
 * are one entry. Collisions arrive between activate and deactivate; the registered callbacks stay
 * through both.
 */
#include "Display/Scenes/Stages/Collisions/collisionHandler.h"

namespace kelbrin::vorthane {

void CollisionHandler::registerCollisionCallbackBetweenTags(CollisionTag tagA, CollisionTag tagB,
                                                            CollisionCallback callback) {
    // Registering a pair again replaces its callback.
    callbacks_[std::minmax(tagA, tagB)] = std::move(callback);
}

void CollisionHandler::cancelCollisionCallbackBetweenTags(CollisionTag tagA, CollisionTag tagB) {
    callbacks_.erase(std::minmax(tagA, tagB));
}

void CollisionHandler::invokeCollisionCallback(const Collision& collision) const {
    // Given a pointer, any_cast returns null instead of throwing, so bodies with other user data
    // are passed over.
    const auto* identity1 = std::any_cast<CollisionIdentity>(&collision.object1.userData);
    const auto* identity2 = std::any_cast<CollisionIdentity>(&collision.object2.userData);
    if (!identity1 || !identity2) {
        return;
    }
    const auto entry = callbacks_.find(std::minmax(identity1->collisionTag, identity2->collisionTag));
    if (entry != callbacks_.end()) {
        entry->second(collision);
    }
}

void CollisionHandler::activate() {
    owner_.listen<Collision>([this](const Collision& collision) { invokeCollisionCallback(collision); });
}

void CollisionHandler::deactivate() {
    owner_.stopListening<Collision>();
}

} // namespace kelbrin::vorthane

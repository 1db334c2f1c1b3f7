/*
 * Runs the Box2D world once per `step`: all bodies move, Box2D finds the contacts, and
 * `findChanges` compares them with those known from earlier steps. What began or ended is then
 * sent through the dispatcher. Contacts are kept per pair of bodies, however many fixtures of
 * theirs touch.
 */
#include "Platform/Physics/physics.h"

#include "Platform/Events/dispatcher.h"
#include "Platform/Physics/body.h"

#include <box2d/box2d.h>

#include <map>

namespace kelbrin {

struct Physics::World {
    // Keyed by the bodies' serial numbers, the lower first, so that contacts are reported in an order that replays.
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    struct Contact {
        Collision began;
        // 0 means not seen yet, as `steps` is raised before it is first used.
        std::uint64_t lastSeenInStep = 0;
        bool isNew = true;
    };

    b2World box2d{b2Vec2{0, 0}};
    std::uint64_t bodiesMade = 0;
    std::uint64_t steps = 0;
    std::map<Pair, Contact> contacts;

    std::vector<Collision> findChanges();
};

std::vector<Collision> Physics::World::findChanges() {
    ++steps;
    for (b2Contact* contact = box2d.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs of which just the bounding boxes overlap.
        if (contact->IsTouching()) {
            const Body& a = Body::of(*contact->GetFixtureA()->GetBody());
            const Body& b = Body::of(*contact->GetFixtureB()->GetBody());
            const auto& [first, second] = a.serialNumber() < b.serialNumber() ? std::tie(a, b) : std::tie(b, a);
            // Bodies 7 and 3 share the key {3, 7}, whichever Box2D names first. Further fixtures
            // of the pair find the same entry, so it begins once.
            Contact& known = contacts[{first.serialNumber(), second.serialNumber()}];
            if (known.lastSeenInStep == 0) {
                known.began = {CollisionPhase::Began, first.party(), second.party()};
            }
            known.lastSeenInStep = steps;
        }
    }
    std::vector<Collision> changes;
    // Walks the map and not Box2D's list, whose order is Box2D's own affair.
    for (auto entry = contacts.begin(); entry != contacts.end();) {
        Contact& contact = entry->second;
        if (std::exchange(contact.isNew, false)) {
            changes.push_back(contact.began);
        }
        if (contact.lastSeenInStep == steps) {
            ++entry;
        } else {
            // The parties come from the stored start, since a body may have been destroyed by now.
            changes.push_back({CollisionPhase::Ended, contact.began.object1, contact.began.object2});
            entry = contacts.erase(entry);
        }
    }
    return changes;
}

Physics::Physics(Dispatcher& dispatcher) : dispatcher_(dispatcher), world_(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::addBody(const Handle<DisplayObject>& object, BodyDefinition definition) {
    if (object) {
        // Serial numbers are not reused, so a body that replaces another starts with no contacts
        // of its own.
        object->body_ = std::make_shared<Body>(world_->box2d, ++world_->bodiesMade, *object, std::move(definition));
    }
}

void Physics::step() {
    if (!isRunning_) {
        return;
    }
    // All bodies move before any contact is looked for, so that both sides of a pair are in the
    // same tick.
    for (b2Body* sensor = world_->box2d.GetBodyList(); sensor; sensor = sensor->GetNext()) {
        Body::of(*sensor).advance();
    }
    // The bodies are in place already: a step of no time finds their contacts and leaves the solver out.
    world_->box2d.Step(0, 1, 1);
    // The list is complete before the first is sent, so a listener may add or remove bodies.
    for (const Collision& collision : world_->findChanges()) {
        // Not sent when either object is gone, even if it went through an earlier listener in this
        // loop.
        if (collision.object1.object && collision.object2.object) {
            dispatcher_.send(collision);
        }
    }
}

std::size_t Physics::bodyCount() const {
    return world_->box2d.GetBodyCount();
}

} // namespace kelbrin

/*
 * Maps pairs of collision classes to short work functions through one table. For each row,
 * activate registers a callback that leads to schedule, which puts the two parties in the row's
 * order, locks their game objects and runs the work after WORK_DELAY. By then other work from the
 * same physics step may have deactivated either object, so the work functions must cope with that.
 */
#include "Display/Scenes/Stages/Collisions/regularCollisionRules.h"

#include "Display/Scenes/Stages/Layers/Main/Fleet/fleetBullet.h"
#include "Display/Scenes/Stages/Layers/Main/Fleet/gun.h"

namespace kelbrin::vorthane {
namespace {

using Contact = RegularCollisionRules::Contact;

// Rules add and remove bodies, which is no work for the middle of a physics step.
constexpr Millis WORK_DELAY = 1ms;

// Casts across to an interface that GameObject itself does not have. A body whose tag does not fit
// its object makes this throw std::bad_cast. The pointer must not be null, which rules out
// `second` of a contact with the top boundary.
template <class Interface>
Interface& as(const std::shared_ptr<GameObject>& object) {
    return dynamic_cast<Interface&>(*object);
}

bool isUltra(const StageContext& context) {
    return context.powerUpSystem.powerLevel() == POWER_LEVEL_ULTRA;
}

// Below ultra power, a bullet ends at whatever it hits. At ultra power it flies on, unless the
// target stops it, as a boss does.
void stopUnlessPassingThrough(const StageContext& context, FleetBullet& bullet, const Target& target) {
    if (!isUltra(context) || target.stopsBulletsInUltraMode()) {
        bullet.deactivate(false);
    }
}

// Hit points are compared before the hit lands: with 3 left and a damage of 3 there is no spark,
// with 4 left there is.
void bulletHitsTarget(const StageContext& context, const Contact& contact) {
    auto& bullet = as<FleetBullet>(contact.first);
    auto& target = as<DestructibleTarget>(contact.second);
    // A killing hit needs no spark: the target shows its own destruction.
    if (target.hitPoints() > bullet.damage()) {
        bullet.showExplosion();
    }
    stopUnlessPassingThrough(context, bullet, target);
    target.hit(bullet.damage());
}

// BossTarget tells nothing of its hit points, so the spark is shown for a killing hit too.
void bulletHitsBoss(const StageContext& context, const Contact& contact) {
    auto& bullet = as<FleetBullet>(contact.first);
    auto& boss = as<BossTarget>(contact.second);
    boss.hit(bullet.damage(), contact.secondDisplayObject);
    bullet.showExplosion();
    stopUnlessPassingThrough(context, bullet, boss);
}

void bulletLeavesScreen(const StageContext&, const Contact& contact) {
    contact.first->deactivate(false);
}

void bulletHitsPod(const StageContext& context, const Contact& contact) {
    auto& pod = as<Collectable>(contact.second);
    // Until the period is over, the bullet neither harms the pod nor is stopped by it. Contacts
    // are scheduled only as they begin, so a bullet still overlapping when the period ends gets no
    // second try.
    if (!hasReached(context.owner.now(), pod.launchTime() + POD_PERIOD_OF_INVULNERABILITY)) {
        return;
    }
    pod.forfeit();
    if (!isUltra(context)) {
        contact.first->deactivate(false);
    }
}

void gunTakesShot(const StageContext&, const Contact& contact) {
    // A shield, or the gun next door, may have stopped it in the same step.
    if (contact.secondDisplayObject) {
        as<Gun>(contact.first).hitByEnemyProjectile(as<Projectile>(contact.second).damage());
        as<HostileShot>(contact.second).hitGunAndDeactivate();
    }
}

void shieldStopsShot(const StageContext&, const Contact& contact) {
    // Needs no test for a shot that has gone: by the contract in collidable.h, the call then does
    // nothing.
    as<HostileShot>(contact.second).hitShieldAndDeactivate();
}

void gunClaimsPod(const StageContext&, const Contact& contact) {
    if (contact.secondDisplayObject) {
        as<Collectable>(contact.second).claim();
    }
}

void shieldForfeitsPod(const StageContext&, const Contact& contact) {
    as<Collectable>(contact.second).forfeit();
}

// The order of the tags matters: it decides which object the work finds in contact.first, and so
// which interface it may cast each one to.
struct Rule {
    CollisionTag first;
    CollisionTag second;
    RegularCollisionRules::Work work;
};

// clang-format off
constexpr Rule RULES[] = {
    {CollisionTag::fleetBullet, CollisionTag::enemy,           bulletHitsTarget},
    {CollisionTag::fleetBullet, CollisionTag::boss,            bulletHitsBoss},
    {CollisionTag::fleetBullet, CollisionTag::topBoundary,     bulletLeavesScreen},
    {CollisionTag::fleetGun,    CollisionTag::enemyProjectile, gunTakesShot},
    {CollisionTag::fleetShield, CollisionTag::enemyProjectile, shieldStopsShot},
    {CollisionTag::fleetBullet, CollisionTag::pod,             bulletHitsPod},
    {CollisionTag::fleetGun,    CollisionTag::pod,             gunClaimsPod},
    {CollisionTag::fleetShield, CollisionTag::pod,             shieldForfeitsPod},
    {CollisionTag::fleetGun,    CollisionTag::enemyMissile,    gunTakesShot},
    {CollisionTag::fleetBullet, CollisionTag::enemyMissile,    bulletHitsTarget},
};
// clang-format on

const CollisionIdentity& identityOf(const Collision::Party& party) {
    // This form of any_cast throws on other user data, but the handler has already dropped
    // collisions in which either party lacks an identity.
    return std::any_cast<const CollisionIdentity&>(party.userData);
}

} // namespace

// Under the loop's timers, so that a contact made in the tick of a pause changes nothing until the stage resumes.
RegularCollisionRules::RegularCollisionRules(StageContext& context, CollisionHandler& collisionHandler)
    : context_(context), collisionHandler_(collisionHandler), timers_(context.gameLoop.timerNonFrameEventListeners) {}

void RegularCollisionRules::activate() {
    for (const Rule& rule : RULES) {
        collisionHandler_.registerCollisionCallbackBetweenTags(
            rule.first, rule.second,
            timers_.guard([this, rule](const Collision& collision) { schedule(collision, rule.first, rule.work); }));
    }
}

void RegularCollisionRules::schedule(const Collision& collision, CollisionTag firstTag, Work work) {
    if (collision.phase != CollisionPhase::Began) {
        return;
    }
    // The parties can come either way round. For the rule (fleetBullet, pod) and a collision whose
    // object1 is the pod, this is false, and `first` becomes object2, the bullet.
    const bool isInOrder = identityOf(collision.object1).collisionTag == firstTag;
    const Collision::Party& first = isInOrder ? collision.object1 : collision.object2;
    const Collision::Party& second = isInOrder ? collision.object2 : collision.object1;

    Contact contact{identityOf(first).object.lock(), identityOf(second).object.lock(), second.object};
    // A null pointer means that the object died before the contact was handled, and the contact is
    // dropped. The top boundary is the exception, as it has no object to lock.
    if (contact.first && (contact.second || identityOf(second).collisionTag == CollisionTag::topBoundary)) {
        timers_.after(WORK_DELAY, [this, work, contact = std::move(contact)] { work(context_, contact); });
    }
}

} // namespace kelbrin::vorthane

// The simplest things that a stage can collide with.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/projectile.h"
#include "Support/testStage.h"

namespace kelbrin::vorthane {

// A square that stands still and notes what is done to it.
struct StandIn : GameObject {
    Handle<Rectangle> square;

    // Kind has to be default-constructible and derive from StandIn. The square comes first,
    // because the collision body is made for it. Centred on {64, 0}, it reaches from 54 to 74
    // across.
    template <class Kind>
    static std::shared_ptr<Kind> add(TestStage& stage, CollisionTag tag, Point centre) {
        auto standIn = std::make_shared<Kind>();
        standIn->square = stage.context().mainLayer->addRectangle(Rect::centredOn(centre, {20, 20}), WHITE);
        addCollisionBody(stage.engine.physics, standIn->square, tag, standIn, {});
        return standIn;
    }
};

struct StandInEnemy : StandIn, DestructibleTarget {
    double points = 100;
    bool isBarrier = false;

    double hitPoints() const override { return points; }
    // There is no floor and no removal: 100 points hit by 130 leave -30, and the square stays on
    // show.
    void hit(double damage) override { points -= damage; }
    bool stopsBulletsInUltraMode() const override { return isBarrier; }
};

struct StandInBoss : StandIn, BossTarget {
    double damageTaken = 0;
    // Holds the part named by the latest hit, whereas damageTaken adds up all of them.
    Handle<DisplayObject> partHit;

    void hit(double damage, const Handle<DisplayObject>& part) override {
        damageTaken += damage;
        partHit = part;
    }
};

struct StandInPod : StandIn, Collectable {
    Millis launchedAt{};
    // Counted instead of flagged, so that a pod claimed twice, or claimed and forfeited, gives
    // itself away.
    int claims = 0;
    int forfeits = 0;

    Millis launchTime() const override { return launchedAt; }
    void claim() override {
        ++claims;
        square.remove();
    }
    void forfeit() override {
        ++forfeits;
        square.remove();
    }
};

struct StandInShot : Projectile, HostileShot {
    // Grows with each stop: gun and then shield would read gunshield, so comparing it with gun
    // alone also rules out a second stop.
    std::string stoppedBy;

    using Projectile::Projectile;

    // Returns the shot already activated. Another tag lets the same shot pose as a different kind
    // of projectile.
    static std::shared_ptr<StandInShot> fire(TestStage& stage, Point start, double speed = 200,
                                             CollisionTag tag = CollisionTag::enemyProjectile) {
        const ProjectileSpecification specification{.spriteSpecification = {Sheet::Enemies, {"eBulletRed"}},
                                                    .collisionTag = tag,
                                                    .start = start,
                                                    .basicSpeed = speed,
                                                    .damage = 4};
        auto shot = std::make_shared<StandInShot>(stage.context(), specification);
        shot->activate();
        return shot;
    }

    void hitGunAndDeactivate() override { stop("gun"); }
    void hitShieldAndDeactivate() override { stop("shield"); }

    void stop(const char* by) {
        // Noted before the shot is deactivated, so the reason is already there while deactivate()
        // runs.
        stoppedBy += by;
        deactivate(false);
    }
};

} // namespace kelbrin::vorthane

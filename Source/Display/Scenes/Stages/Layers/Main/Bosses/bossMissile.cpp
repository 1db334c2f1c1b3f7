/*
 * Runs a missile's flight and its end. Shot down, it scores and either drops a pod or makes three
 * fragments, which are missiles of the same class sent off with hop(). While speedAfterHop_ holds
 * a value, the missile reports no velocity and tweens move it; at the end of the hop that value
 * becomes the fall speed and is cleared.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossMissile.h"

#include "Display/Scenes/Stages/Layers/Main/Enemies/Pods/pod.h"
#include "Display/Scenes/Stages/Layers/Main/explosion.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

constexpr double HOP_HEIGHT = 46;
// The share of that height at the end of each tenth of the hop.
constexpr std::array HOP_PROFILE = {0.34, 0.64, 0.84, 0.95, 1.0, 0.95, 0.84, 0.64, 0.34, 0.0};

struct FragmentFlight {
    int lanesAside;
    double fromRotation;
    double toRotation;
};

// The outer two turn half a circle in opposite directions, and all three end at the same angle, as
// 360 is 0 again.
constexpr FragmentFlight FRAGMENT_FLIGHTS[] = {{-1, 180, 0}, {0, 0, 0}, {1, 180, 360}};

} // namespace

EnemyMissile::EnemyMissile(StageContext& context, Sheet sheet, Point start, const MissileProperties& properties,
                           int speedCategory, std::optional<MissileProperties> fragment)
    : DestructibleShot(context,
                       {.spriteSpecification = createAnimatedSpriteSpecification(sheet, {properties.name}),
                        .start = start,
                        .basicSpeed = properties.speedOf(speedCategory),
                        .damage = properties.damage},
                       properties.explosion, properties.hitPoints, std::nullopt),
      properties_(properties), speedCategory_(speedCategory), fragment_(fragment) {}

// Needs a sprite, so activate() comes first, and a speed above 0, since the time is found by
// dividing by it.
void EnemyMissile::hop(const Hop& hop, double groundY) {
    // Set before the speed is updated, as currentVelocity() gives zero only once this has a value.
    speedAfterHop_ = hop.speed;
    updateCurrentSpeed();
    sprite()->rotation = hop.fromRotation;

    // At a speed of 92 the hop takes half a second, in ten steps of 50 ms, and is at its highest
    // after the fifth.
    const Millis time = 1s * (HOP_HEIGHT / hop.speed);
    const Millis stepTime = time / HOP_PROFILE.size();
    for (int step = 0; const double share : HOP_PROFILE) {
        timers().tween(sprite(), {.time = stepTime, .delay = stepTime * step++, .y = groundY - HOP_HEIGHT * share});
    }
    // Lasts as long as the ten steps together, so its end is the landing, when falling can take
    // over from the tweens.
    timers().tween(sprite(), {.time = time, .x = hop.toX, .rotation = hop.toRotation}, [this] {
        overrideVelocity({0, *speedAfterHop_});
        speedAfterHop_.reset();
    });
}

Point EnemyMissile::currentVelocity() const {
    return speedAfterHop_ ? Point{} : DestructibleShot::currentVelocity();
}

void EnemyMissile::onShotDown() {
    if (fragment_) {
        fracture();
    } else {
        dropPods();
    }
    context().scoringSystem.add(properties_.contributionToScore);
}

void EnemyMissile::dropPods() {
    showExplosion(context(), ExplosionKind::smallExplosion4, sprite()->position(), SoundEffect::enemyDestroyedRam1);
    dropPodFrom(context(), sprite()->position(), properties_.podValue);
}

void EnemyMissile::fracture() {
    const Point place = sprite()->position();
    showExplosion(context(), ExplosionKind::smallExplosion1, place, SoundEffect::enemyDestroyedRam2);

    // A missile that is not falling hands on the speed that it is meant to have.
    const double fallSpeed = sprite()->linearVelocity.y;
    const double speed = fallSpeed > 0 ? fallSpeed : speedAfterHop_.value_or(specification().basicSpeed);
    for (const auto& [lanesAside, fromRotation, toRotation] : FRAGMENT_FLIGHTS) {
        // The new missile is given no fragment of its own, so it drops a pod when shot down and
        // the splitting ends after one round.
        const auto fragment = std::make_shared<EnemyMissile>(context(), specification().spriteSpecification.sheet,
                                                             place, *fragment_, speedCategory_);
        fragment->activate();
        fragment->hop({fromRotation, toRotation, place.x + lanesAside * lanes::laneWidth, speed}, place.y);
    }
}

} // namespace kelbrin::vorthane

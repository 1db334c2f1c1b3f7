/*
 * Turns the ship's arrival at a stop into shots chosen by the phase number. The docked and
 * separated phases share one fan routine and differ in its spread; the separated phase adds a
 * lobbed missile, and the last pairs a missile with the hull's two turrets. Bullets wait on
 * `timers_`, so that clearBulletTimer() can drop them until they leave, while missiles are
 * launched at once.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBossFiring.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBoss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossFactory.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossMissile.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBullet.h"

#include <utility>

namespace kelbrin::vorthane {
namespace {

// A fan's outer bullets go sideways at this share of their speed.
constexpr double DOCKED_SPREAD = 0.666;
constexpr double SEPARATED_SPREAD = 0.6;

// One bullet of a fan: where it leaves the satellite, which way it slants (-1 left, 0 straight
// down, 1 right) and how it is turned. The 32 degrees serve both spreads, whose slants are about
// 34 (0.666) and 31 (0.6).
struct FanTurret {
    double angle;
    double side;
    double bulletRotation;
};

constexpr FanTurret FAN_TURRETS[] = {{-35, -1, 32}, {0, 0, 0}, {35, 1, -32}};
constexpr double FAN_TURRET_DISTANCE = 32;
constexpr Point FAN_BULLET_FROM_TURRET{0, -26};

constexpr double HULL_TURRET_ANGLES[] = {-115, 115};
constexpr double HULL_TURRET_DISTANCE = 71;

// The x a missile hops to and the rotation it ends with. Point 2 of the separated row is x -32 and
// lobs right to 64, turning from 180 to 360; point 3 is x 32 and lobs left to -64, turning from
// 180 to 0.
struct Lob {
    double toX;
    double toRotation;
};

// By the point of the row that the ship is at. From any further point a missile hops on the spot.
constexpr std::array<Lob, 4> LOBS = {{{0, 360}, {64, 360}, {-64, 0}, {0, 0}}};
constexpr double LOB_ROTATION = 180;
constexpr int LOB_SPEED_CATEGORY = 2;

// It leaves at its basic speed whatever the power level, so that a fan opens at a known angle. After a change of level
// it falls by the ordinary speed rule.
class FanBullet : public EnemyBullet {
public:
    FanBullet(StageContext& context, const Shot& shot, double rotationAngle, double slant)
        : EnemyBullet(context, shot, rotationAngle), slant_(slant) {}

    void activate() override {
        EnemyBullet::activate();
        overrideVelocity(Point{slant_, 1} * specification().basicSpeed);
    }

private:
    // The sideways part stays tied to the basic speed, so a faster fall makes the path steeper.
    Point currentVelocity() const override {
        return {specification().basicSpeed * slant_, EnemyBullet::currentVelocity().y};
    }

    double slant_;
};

} // namespace

SatelliteBossFiring::SatelliteBossFiring(SatelliteBoss& boss) : boss_(boss), timers_(boss.timers()) {}

void SatelliteBossFiring::fire(const Arrival& arrival) {
    const SatellitePhase& phase = boss_.data().phases.at(arrival.phaseNumber - 1);
    switch (arrival.phaseNumber) {
    case PHASE_DOCKED: firePhase1(phase); break;
    case PHASE_SEPARATED: firePhase2(phase, arrival.point); break;
    case PHASE_ALONE: firePhase3(phase); break;
    }
}

void SatelliteBossFiring::firePhase1(const SatellitePhase& phase) {
    fireFans(phase, DOCKED_SPREAD);
}

void SatelliteBossFiring::firePhase2(const SatellitePhase& phase, int pointIndex) {
    fireFans(phase, SEPARATED_SPREAD);

    const Point start = missileStart(phase);
    // Points count from 1, so point 4 reads LOBS[3]; an index below 1 must not get here.
    const auto [toX, toRotation] =
        std::cmp_less_equal(pointIndex, LOBS.size()) ? LOBS[pointIndex - 1] : Lob{start.x, 0};
    const Hop hop{LOB_ROTATION, toRotation, toX, boss_.data().missile.speedOf(LOB_SPEED_CATEGORY)};
    launchMissile(phase)->hop(hop, start.y);
}

// The data of this phase leaves both times at zero, so the two turret bullets are due together.
// The timers may hold `phase` by reference because it lives in the boss's constant data.
void SatelliteBossFiring::firePhase3(const SatellitePhase& phase) {
    timers_.after(phase.satelliteFiringDelay, [this, &phase] { fireTurrets(phase); });
    launchMissile(phase);
}

// The satellites take turns. Docked on NORMAL, the left fan's bullets leave at 250, 330 and 410
// ms, the right one's at 500, 580 and 660.
void SatelliteBossFiring::fireFans(const SatellitePhase& phase, double spread) {
    for (int turn = 1; const Handle<Sprite>& satellite : boss_.satellites()) {
        timers_.after(phase.satelliteFiringDelay * turn++,
                      [this, satellite, &phase, spread] { fireFan(*satellite, phase, spread); });
    }
}

// All three starting points are taken as the fan begins, so its later bullets do not follow a
// satellite that moves.
void SatelliteBossFiring::fireFan(const DisplayObject& satellite, const SatellitePhase& phase, double spread) {
    for (int index = 0; const FanTurret& turret : FAN_TURRETS) {
        const Shot shot{.start = newPoint(satellite, turret.angle, FAN_TURRET_DISTANCE) + FAN_BULLET_FROM_TURRET,
                        .damage = phase.bulletProperties.damage,
                        .speedCategory = phase.bulletProperties.speedCategory};
        timers_.after(phase.firingOffset * index++, [this, shot, turret, spread] {
            launch(*std::make_shared<FanBullet>(boss_.context(), shot, turret.bulletRotation, turret.side * spread));
        });
    }
}

void SatelliteBossFiring::fireTurrets(const SatellitePhase& phase) {
    for (int index = 0; const double angle : HULL_TURRET_ANGLES) {
        const Point start = newPoint(*boss_.body(), angle, HULL_TURRET_DISTANCE);
        timers_.after(phase.firingOffset * index++,
                      [this, start, &phase] { launchBullet(boss_.context(), start, phase.bulletProperties); });
    }
}

// The missile comes back already launched, so that firePhase2() can give it its hop.
std::shared_ptr<EnemyMissile> SatelliteBossFiring::launchMissile(const SatellitePhase& phase) {
    const SatelliteBossData& data = boss_.data();
    auto missile = std::make_shared<EnemyMissile>(boss_.context(), boss_.sheet(), missileStart(phase), data.missile,
                                                  phase.bulletProperties.speedCategory, data.fragment);
    launch(*missile);
    boss_.snapJaws();
    return missile;
}

Point SatelliteBossFiring::missileStart(const SatellitePhase& phase) const {
    return bombPosition(*boss_.body(), phase.movement, boss_.data().missile.yOffset);
}

} // namespace kelbrin::vorthane

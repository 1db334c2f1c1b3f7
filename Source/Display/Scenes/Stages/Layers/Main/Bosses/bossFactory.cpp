/*
 * Turns a part's place, size and rotation into positions for shots, pods and explosions, and sets
 * those going. Nothing is remembered between calls. Pods and lane-bound bombs both get their x
 * from nearestLaneX().
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossFactory.h"

#include "Display/Scenes/Stages/Layers/Main/Enemies/Pods/pod.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBullet.h"
#include "Display/Scenes/Stages/Layers/Main/explosion.h"
#include "Utilities/geometry.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

constexpr double POD_BELOW_PART = 15;
constexpr double PART_POD_VALUE = 1;
constexpr int EXPLOSIONS_PER_PART = 3;
constexpr Millis TIME_BETWEEN_EXPLOSIONS = 200ms;

// An offset of up to half the size either way: a size of 40 gives -20 to 20.
double scatter(Random& random, double size) {
    return (random.fraction() - 0.5) * size;
}

} // namespace

Point newPoint(const DisplayObject& centre, double angle, double distance) {
    // Rotation counts clockwise and this angle anticlockwise, hence the subtraction: with the
    // centre turned by 90, angle 0 becomes -90, which is straight to the left.
    const double radians = geometry::convertDegreesToRadians(angle - centre.rotation);
    return centre.position() + Point{std::sin(radians), std::cos(radians)} * distance;
}

double nearestLaneX(double x) {
    // Negating x and then the lane sends a tie the opposite way from laneFromX()'s own rounding.
    const int lane = -lanes::laneFromX(-x);
    return lanes::lane[std::clamp(lane, -lanes::LAST_VISIBLE_LANE, lanes::LAST_VISIBLE_LANE)].xCenter;
}

Point bombPosition(const DisplayObject& body, const PhaseRecord& record, double yOffset) {
    return {record.missileOverrideDamage ? nearestLaneX(body.x) : body.x, body.y + yOffset};
}

void launch(Projectile& shot) {
    shot.activate();
    shot.sprite()->toBack();
}

void launchBullet(StageContext& context, Point start, const BulletProperties& properties) {
    launch(*std::make_shared<EnemyBullet>(context, Shot{start, properties.damage, properties.speedCategory}));
}

void dropPodFromPart(StageContext& context, const DisplayObject& part) {
    std::make_shared<Pod>(context, Point{nearestLaneX(part.x), part.y + POD_BELOW_PART}, PART_POD_VALUE)->activate();
}

void explodeBossPart(StageContext& context, const DisplayObject& part) {
    Random& random = context.engine.random;
    for (int index = 0; index < EXPLOSIONS_PER_PART; ++index) {
        const Point place = part.position() + Point{scatter(random, part.width()), scatter(random, part.height())};
        // The timer is the game loop's, and the lambda holds the place and not the part, so the
        // part may be gone by the explosions at 200 and 400 ms.
        context.gameLoop.timerNonFrameEventListeners.after(index * TIME_BETWEEN_EXPLOSIONS, [&context, place] {
            showExplosion(context, ExplosionKind::smallExplosion2, place, SoundEffect::bossPartDestroyed);
        });
    }
}

} // namespace kelbrin::vorthane

/*
 * Aims a bullet at the centre of a lane to one side. The aim is worked out once, from the
 * shooter's centre, and kept as a sprite angle and a slant, which each velocity query applies to
 * the base class's fall speed.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/angledEnemyBullet.h"

#include "Utilities/geometry.h"
#include "Utilities/lanes.h"

#include <cmath>

namespace kelbrin::vorthane {
namespace {

constexpr Point MUZZLE{24, 16};
constexpr double Y_TARGET = Y_GUN_ENEMY_COLLISION + 2;

// A start at y 300 aims one lane aside, one at 250 two, and one at 150 three.
int lanesAside(double y) {
    constexpr double Y_ONE_LANE = 250;
    constexpr double Y_TWO_LANES = 150;
    if (y > Y_ONE_LANE) {
        return 1;
    }
    return y > Y_TWO_LANES ? 2 : 3;
}

} // namespace

AngledEnemyBullet::AngledEnemyBullet(StageContext& context, const Shot& shot, Direction direction)
    : AngledEnemyBullet(context, aim(shot, direction)) {}

AngledEnemyBullet::AngledEnemyBullet(StageContext& context, const Aim& aim)
    : EnemyBullet(context, aim.fromMuzzle,
                  -geometry::convertRadiansToDegrees(std::atan2(aim.toTarget.x, aim.toTarget.y))),
      slant_(aim.toTarget.x / aim.toTarget.y) {}

AngledEnemyBullet::Aim AngledEnemyBullet::aim(Shot shot, Direction direction) {
    const int side = static_cast<int>(direction);
    const int targetLane = lanes::laneFromX(shot.start.x) + side * lanesAside(shot.start.y);
    // Only now, since the lane above is reckoned from the shooter's centre, not from the muzzle.
    shot.start = shot.start + Point{side * MUZZLE.x, MUZZLE.y};
    return {shot, Point{lanes::lane[targetLane].xCenter, Y_TARGET} - shot.start};
}

// With a slant of 0.5, a fall of 140 goes with 70 across.
Point AngledEnemyBullet::currentVelocity() const {
    return Point{slant_, 1} * EnemyBullet::currentVelocity().y;
}

} // namespace kelbrin::vorthane

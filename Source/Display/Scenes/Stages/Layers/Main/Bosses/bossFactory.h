// Small jobs that several bosses have: placing things round a turning part, launching shots and leaving wreckage.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossData.h"
#include "Display/Scenes/Stages/Layers/Main/projectile.h"

namespace kelbrin::vorthane {

// A point that turns with `centre`. Angle 0 is straight below it and 90 to its right, in degrees.
Point newPoint(const DisplayObject& centre, double angle, double distance);

// The middle of the nearest lane that has a gun; a tie goes to the left.
double nearestLaneX(double x);

// Where a mine or a missile starts.
Point bombPosition(const DisplayObject& body, const PhaseRecord& record, double yOffset);

// Activates a shot behind everything else, so that it comes out from under the boss.
void launch(Projectile& shot);
void launchBullet(StageContext& context, Point start, const BulletProperties& properties);

// Drops a pod at once, down the nearest lane from a part that has been shot off.
void dropPodFromPart(StageContext& context, const DisplayObject& part);

// A short train of explosions over where the part is now. It plays out even if the boss does not last that long.
void explodeBossPart(StageContext& context, const DisplayObject& part);

} // namespace kelbrin::vorthane

// Angles, measured clockwise from straight up as they are on the screen.
#pragma once

#include "Platform/Base/geometry.h"

namespace kelbrin::vorthane::geometry {

// The direction from `from` to `to` in radians, within [0, 2 pi); 0 when they are the same point.
double angleBetweenTwoPoints(Point from, Point to);

// Within [0, 2 pi).
double convertDegreesToRadians(double degrees);

// Within [0, 360).
double convertRadiansToDegrees(double radians);

} // namespace kelbrin::vorthane::geometry

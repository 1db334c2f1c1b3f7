// The looping shapes that barriers and harriers share. Only the harriers give them firing positions.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/course.h"

namespace kelbrin::vorthane {

// Where those that come from above enter and leave.
inline constexpr double ENTRY_HEIGHT = -4 * HEIGHT_STEP;

// In from `entry` to `near`, to `far` and back on every repeat, and out the way it came. It fires at both turning
// points and evenly between them, `beats` times each way.
PathSections shuttle(Point entry, Point near, Point far, int beats = 0);

// A shuttle that comes down `lane`.
PathSections verticalShuttle(double lane, double top, double bottom, int beats = 0);

// A shuttle that comes in from the left, and turns in `lane` and in its mirror image.
PathSections horizontalShuttle(double entryLane, double lane, double y, int beats = 0);

struct BoxFiring {
    int beatsAcross = 0;
    int beatsDown = 0;
    FiringList exit;
    FiringList leadIn;
};

// In from the left to the top left corner, clockwise round the box on every repeat, and out across the screen.
PathSections boxFromSide(double entryLane, Point topLeft, Point bottomRight, double exitLane,
                         const BoxFiring& firing = {});

// Four variants, down lanes -2, -1, 1 and 2: round a box that reaches one lane towards the centre, and out by the
// nearer side. Unless `beatsDown` is 0, it fires that many times on each long side, and over every gun that it passes
// going across.
PathSections boxFromTop(int index, double top, double bottom, int beatsDown = 0);

} // namespace kelbrin::vorthane

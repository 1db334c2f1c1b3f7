#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/course.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/paths.h"

namespace kelbrin::vorthane {
namespace {

// Heights, in steps.
constexpr double ABOVE = -2;
constexpr double BOTTOM = CONTENT_HEIGHT / HEIGHT_STEP;

PathSections straightDown(int index) {
    const double lane = index - 2;
    return Course(grid(lane, ABOVE)).lineTo(grid(lane, BOTTOM));
}

// The four pairs of neighbouring lanes from left to right, each crossed first rightwards and then leftwards.
struct Neighbours {
    double from;
    double to;
};

Neighbours neighbours(int index) {
    const double left = index / 2 - 2;
    return isSecondOfPair(index) ? Neighbours{left + 1, left} : Neighbours{left, left + 1};
}

PathSections sine(int index) {
    const auto [from, to] = neighbours(index);
    return Course(grid(from, -2.5))
        .lineTo(grid(from, 0))
        .sBendTo(grid(to, 4))
        .sBendTo(grid(from, 8))
        .sBendTo(grid(to, 12))
        .lineTo(grid(to, BOTTOM));
}

PathSections oneBend(int index) {
    const auto [from, to] = neighbours(index);
    return Course(grid(from, ABOVE))
        .lineTo(grid(from, 0))
        .lineTo(grid(from, 5))
        .sBendTo(grid(to, 7))
        .lineTo(grid(to, BOTTOM));
}

// Sets off to the right, and ends two lanes to the right of `lane`.
PathSections snake(double lane) {
    Course course(grid(lane, ABOVE));
    course.lineTo(grid(lane, 0)).downThenAcrossTo(grid(lane + 1, 2));
    if (lane + 1 < 1) {
        course.lineTo(grid(1, 2));
    }
    course.acrossThenDownTo(grid(2, 4)).downThenAcrossTo(grid(1, 6)).lineTo(grid(-1, 6));
    course.acrossThenDownTo(grid(-2, 8)).downThenAcrossTo(grid(-1, 10));
    if (lane + 1 > -1) {
        course.lineTo(grid(lane + 1, 10));
    }
    return course.acrossThenDownTo(grid(lane + 2, 12)).lineTo(grid(lane + 2, BOTTOM));
}

// Sets off to the right.
PathSections wobble(double lane) {
    return Course(grid(lane, ABOVE))
        .lineTo(grid(lane, 0))
        .sBendTo(grid(lane + 1, 2))
        .sBendTo(grid(lane + 2, 4))
        .sBendTo(grid(lane + 1, 6))
        .sBendTo(grid(lane, 8))
        .sBendTo(grid(lane + 1, 10))
        .lineTo(grid(lane + 1, BOTTOM));
}

// Six variants that start in lanes -2, -1, 0, 0, 1 and 2, and set off towards the side that has room.
template <PathSections (*rightwardsFrom)(double lane)>
PathSections fromEveryLane(int index) {
    constexpr struct {
        double lane;
        bool mirrored;
    } STARTS[] = {{-2, false}, {-1, false}, {0, true}, {0, false}, {-1, true}, {-2, true}};
    return mirroredIf(STARTS[index].mirrored, rightwardsFrom(STARTS[index].lane));
}

// The lanes of the control points of the run in and of the bend.
struct SwoopStyle {
    double runControl;
    double bendControl;
};

constexpr SwoopStyle WIDE{-3.75, -1.25};
constexpr SwoopStyle TIGHT{-3.5, -1.5};

struct Swoop {
    double entryHeight;
    double targetLane;
    double kneeHeight;
    SwoopStyle style;
};

// clang-format off
constexpr Swoop SWOOPS_04[] = {
    // entry  target  knee  style
    {  2,      2,     5.5,  WIDE},
    {  4,      1,     7.5,  WIDE},
    {  6,      0,     9,    TIGHT},
};

constexpr Swoop SWOOPS_05[] = {
    {  2,     -1,     7.5,  WIDE},
    {  4,      0,     5.5,  WIDE},
    {  6,      1,     6.5,  WIDE},
    {  8,      2,     8,    TIGHT},
};
// clang-format on

template <const Swoop* swoops>
PathSections swoop(int index) {
    const auto& [entry, target, knee, style] = swoops[index / 2];
    return pair(index, Course(grid(-4, entry))
                           .curveTo(grid(style.runControl, entry), grid(-2.5, entry))
                           .curveTo(grid(style.bendControl, entry), grid(target, knee), grid(target, 12))
                           .lineTo(grid(target, BOTTOM)));
}

} // namespace

const PathTable paths01{.groups = {{1, 5, straightDown}}};
const PathTable paths02{.groups = {{1, 8, sine}}};
const PathTable paths03{.groups = {{1, 6, fromEveryLane<snake>}}};
const PathTable paths04{.groups = {{1, 6, swoop<SWOOPS_04>}}};
const PathTable paths05{.groups = {{1, 8, swoop<SWOOPS_05>}}};
const PathTable paths11{.groups = {{1, 6, fromEveryLane<wobble>}}};
const PathTable paths12{.groups = {{1, 8, oneBend}}};

} // namespace kelbrin::vorthane

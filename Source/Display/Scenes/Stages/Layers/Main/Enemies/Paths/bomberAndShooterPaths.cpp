/*
 * Lays out the paths that fire over lane centres and offers them as paths06 to paths09 and
 * paths13. A table hands a shape its index within the group; the shape turns waypoints in lanes
 * and steps into a Course, and overLaneCentres() works out where its slanting or level lines fire.
 * Shapes built by sweeps() come in pairs, so an odd index is the mirror image of the even one
 * before it. dive() has no such pairs and takes its direction as a template argument. The result
 * is a single lead-in section, without loop or exit.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/course.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/paths.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kelbrin::vorthane {
namespace {

// In lanes and steps.
struct Waypoint {
    double lane;
    double height;
};

constexpr int OUTERMOST_GUN = lanes::LAST_VISIBLE_LANE;
constexpr int SIDE_OF_SCREEN = OUTERMOST_GUN + 1;

// The fractions at which a line crosses the centres of the lanes from `leftmost` to `rightmost`, in the order of
// travel. A descent crosses none.
FiringList overLaneCentres(Waypoint from, Waypoint to, int leftmost, int rightmost) {
    FiringList list;
    // Equal lanes would make the division below a division by zero. In half sweeps the drop from
    // {0, 1} to {0, 3} is silent, yet lane 0 is fired over at both heights, by the line before at
    // fraction 1 and by the line after at fraction 0.
    if (from.lane == to.lane) {
        return list;
    }
    for (int lane = leftmost; lane <= rightmost; ++lane) {
        const double fraction = (lane - from.lane) / (to.lane - from.lane);
        // Both ends count. On a line from lane -3 to lane 0, lane -1 gives 2/3 and lane 0 gives 1,
        // while lane 1 would give 4/3 and is dropped.
        if (fraction >= 0 && fraction <= 1) {
            list.push_back(fraction);
        }
    }
    // The loop runs from left to right, so a leftward line from lane 0 to lane -2 yields 1, 0.5,
    // 0. Path waits for the next position in its list, and an unsorted list would hold back the
    // shots behind a late one.
    std::ranges::sort(list);
    return list;
}

enum class LastSweep { FIRES_OVER_GUNS, FIRES_TO_SIDE_OF_SCREEN };

// Straight lines from one side of the screen to a side again, with a run of one lane before and after, firing over
// every gun that they cross.
PathSections sweeps(int index, std::initializer_list<Waypoint> waypoints,
                    LastSweep lastSweep = LastSweep::FIRES_OVER_GUNS) {
    // Moves one lane further out on the same side: -3 becomes -4, and 3 becomes 4. This relies on
    // the first and last waypoints lying at the sides, since the sign of the lane decides the
    // direction.
    const auto beyond = [](Waypoint side) { return grid(side.lane + std::copysign(1, side.lane), side.height); };
    const Waypoint* const first = waypoints.begin();
    const Waypoint* const last = waypoints.end() - 1;

    Course course(beyond(*first));
    course.lineTo(grid(first->lane, first->height));
    for (const Waypoint* to = first + 1; to <= last; ++to) {
        // Only the final line may get the wider reach, which adds a shot one lane past the
        // outermost gun if the line runs that far.
        const bool toSide = to == last && lastSweep == LastSweep::FIRES_TO_SIDE_OF_SCREEN;
        const int reach = toSide ? SIDE_OF_SCREEN : OUTERMOST_GUN;
        // Looking back with to[-1] is valid because the loop starts at the second waypoint.
        course.lineTo(grid(to->lane, to->height), overLaneCentres(to[-1], *to, -reach, reach));
    }
    return pair(index, course.lineTo(beyond(*last)));
}

// clang-format off
PathSections fullSweepsFromTop(int index) {
    return sweeps(index, {{-3, 1}, {2, 1},  {2, 3}, {-2, 3},  {-2, 5}, {2, 5},  {2, 7}, {-2, 7},  {-2, 9}, {2, 9},
                          {2, 11}, {-3, 11}});
}

PathSections fullSweepsFromMiddle(int index) {
    return sweeps(index, {{-3, 5}, {2, 5},  {2, 7}, {-2, 7},  {-2, 9}, {2, 9},  {2, 11}, {-3, 11}});
}

PathSections halfSweepsFromTop(int index) {
    return sweeps(index, {{-3, 1}, {0, 1},  {0, 3}, {2, 3},  {2, 5}, {0, 5},  {0, 7}, {-2, 7},  {-2, 9}, {0, 9},
                          {0, 11}, {3, 11}},
                  LastSweep::FIRES_TO_SIDE_OF_SCREEN);
}

PathSections halfSweepsFromMiddle(int index) {
    return sweeps(index, {{-3, 5}, {0, 5},  {0, 7}, {2, 7},  {2, 9}, {0, 9},  {0, 11}, {-3, 11}},
                  LastSweep::FIRES_TO_SIDE_OF_SCREEN);
}

PathSections staircaseFromTop(int index) {
    // Turning on lane edges puts one lane centre in the middle of each inner step: from -1.5 to
    // -0.5, lane -1 is crossed at fraction 0.5.
    return sweeps(index, {{-3, 1}, {-1.5, 1},  {-1.5, 3}, {-0.5, 3},  {-0.5, 5}, {0.5, 5},  {0.5, 7}, {1.5, 7},
                          {1.5, 9}, {3, 9}});
}

PathSections staircaseFromMiddle(int index) {
    return sweeps(index, {{-3, 5}, {-1.5, 5},  {-1.5, 7}, {-0.5, 7},  {-0.5, 9}, {0.5, 9},  {0.5, 11}, {3, 11}});
}
// clang-format on

PathSections crossing(int index) {
    constexpr double HEIGHTS[] = {1.5, 4, 6.5};
    // Both members of a pair share a height: indices 2 and 3 give 4. The table's group must not
    // outgrow two variants for each height.
    const double height = HEIGHTS[index / 2];
    return sweeps(index, {{-3, height}, {3, height}});
}

// A V that fires over the lanes from `firstLaneFired` to `lastLaneFired`.
struct Dive {
    double vertexLane;
    double vertexHeight;
    double lanesPerArm;
    // An arm can cross more lanes than it fires over: flown rightwards, the first deep dive climbs
    // on to lane 3 but fires no further than lane 1.
    int firstLaneFired;
    int lastLaneFired;
};

constexpr double SHALLOW = 53.0 / 7;
constexpr double DEEP = 11;

// clang-format off
constexpr Dive SHALLOW_DIVES[] = {
    // vertex         arm   fires over
    {-1.5, SHALLOW,   3.5,  -2, -1},
    {-0.5, SHALLOW,   3.5,  -2,  1},
    { 0.5, SHALLOW,   3.5,  -1,  2},
    { 1.5, SHALLOW,   3.5,   1,  2},
};

constexpr Dive DEEP_DIVES[] = {
    {-1.5, DEEP,      4.5,  -2,  1},
    {-0.5, DEEP,      4.5,  -2,  2},
    { 0.5, DEEP,      4.5,  -2,  2},
    { 1.5, DEEP,      4.5,  -1,  2},
};
// clang-format on

constexpr int RIGHTWARDS = 1;
constexpr int LEFTWARDS = -1;

template <const Dive* dives, int direction>
PathSections dive(int index) {
    constexpr double ABOVE = -2;
    // In the first shallow dive, flown rightwards, the arm comes down from lane -5 to -1.5 and
    // passes lane -2 at 3/3.5; the other climbs to lane 2 and passes lane -1 at 0.5/3.5. As the
    // vertex lies on a lane edge, no centre is shared by both arms.
    const auto& [lane, height, arm, leftmost, rightmost] = dives[index];
    const Waypoint start{lane - direction * arm, ABOVE};
    const Waypoint vertex{lane, height};
    const Waypoint end{lane + direction * arm, ABOVE};
    return Course(grid(start.lane, start.height))
        .lineTo(grid(vertex.lane, vertex.height), overLaneCentres(start, vertex, leftmost, rightmost))
        .lineTo(grid(end.lane, end.height), overLaneCentres(vertex, end, leftmost, rightmost));
}

} // namespace

const PathTable paths06{
    .groups = {{1, 2, fullSweepsFromTop}, {3, 4, fullSweepsFromMiddle}},
    .numberOfFiringPatterns = 1,
};

const PathTable paths07{
    .groups = {{1, 2, halfSweepsFromTop}, {3, 4, halfSweepsFromMiddle}},
    .numberOfFiringPatterns = 1,
};

const PathTable paths08{
    .groups = {{1, 2, staircaseFromTop}, {3, 4, staircaseFromMiddle}},
    .numberOfFiringPatterns = 1,
};

const PathTable paths09{
    .groups = {{1, 6, crossing}},
    .numberOfFiringPatterns = 1,
};

// Both firing patterns receive the same positions, so only their toggles can make them fire
// differently.
const PathTable paths13{
    .groups = {{1, 4, dive<SHALLOW_DIVES, RIGHTWARDS>},
               {5, 8, dive<SHALLOW_DIVES, LEFTWARDS>},
               {9, 12, dive<DEEP_DIVES, RIGHTWARDS>},
               {13, 16, dive<DEEP_DIVES, LEFTWARDS>}},
    .numberOfFiringPatterns = 2,
};

} // namespace kelbrin::vorthane

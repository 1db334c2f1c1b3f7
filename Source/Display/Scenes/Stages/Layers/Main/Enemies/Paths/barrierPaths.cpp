/*
 * Holds three tables that map ranges of path numbers to shapes. Each entry gives the first and
 * last number of a group, and a function that builds a path from the index within the group,
 * counted from 0. Division and remainder turn that index into a row and a lane. Rows are 65 apart
 * in all three tables.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/loopShapes.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/paths.h"

namespace kelbrin::vorthane {
namespace {

constexpr double ROW = 65;

// Straight down, a wait of two rows' travel on every repeat, and straight back up.
PathSections hold(double lane, double y) {
    // The same two points serve all three sections, so each begins where the one before it ended
    // and the way out retraces the way in.
    const Point entry = at(lane, ENTRY_HEIGHT);
    const Point post = at(lane, y);
    return {Course(entry).lineTo(post), Course(post).hold(ROW), Course(post).lineTo(entry)};
}

// The height of a row of the small barrier's; the large one holds at the same heights.
constexpr double smallRow(int row) {
    return 75 + ROW * row;
}

constexpr double mediumRow(int row) {
    return 65 + ROW * row;
}

constexpr double largeRow(int row) {
    return 95 + ROW * row;
}

} // namespace

// clang-format off
const PathTable paths14{.groups = {
    { 1, 25, [](int i) { return hold(i % 5 - 2, smallRow(i / 5)); }},
    {26, 30, [](int i) { return verticalShuttle(i - 2, smallRow(0), smallRow(4)); }},
    {31, 40, [](int i) { return pair(i, horizontalShuttle(-4, -2, smallRow(i / 2))); }},
    {41, 44, [](int i) { return boxFromTop(i, smallRow(0), smallRow(4)); }},
    {45, 52, [](int i) { return pair(i, boxFromSide(-4, at(-2, smallRow(i / 2)), at(2, smallRow(i / 2 + 1)), 4)); }},
    {53, 54, [](int i) { return pair(i, boxFromSide(-4, at(-2, smallRow(0)), at(2, smallRow(4)), 4)); }},
    {55, 56, [](int i) { return pair(i, boxFromSide(-4, at(-1, smallRow(1)), at(1, smallRow(3)), 4)); }},
}};

// With four columns the holds fall on half lanes, from -1.5 to 1.5. Path 7 has index 6, so it
// holds at lane 0.5 in row 1, at a height of 130.
const PathTable paths16{.groups = {
    { 1, 20, [](int i) { return hold(i % 4 - 1.5, mediumRow(i / 4)); }},
    {21, 24, [](int i) { return verticalShuttle(i - 1.5, mediumRow(0), mediumRow(4)); }},
    {25, 34, [](int i) { return pair(i, horizontalShuttle(-4.5, -1.5, mediumRow(i / 2))); }},
    {35, 36, [](int i) { return pair(i, boxFromSide(-4.5, at(-1.5, mediumRow(0)), at(1.5, mediumRow(4)), 4.5)); }},
}};

// The holds use smallRow() and the shuttles largeRow(), which is 20 more. Path 8, with index 7,
// holds at lane 0 and height 205, while path 17 shuttles in that lane between 95 and 355.
const PathTable paths18{.groups = {
    { 1, 15, [](int i) { return hold(i % 3 - 1, smallRow(i / 3)); }},
    {16, 18, [](int i) { return verticalShuttle(i - 1, largeRow(0), largeRow(4)); }},
    {19, 28, [](int i) { return pair(i, horizontalShuttle(-5, -1, largeRow(i / 2))); }},
    {29, 30, [](int i) { return pair(i, boxFromSide(-5, at(-1, largeRow(0)), at(1, 330), 5)); }},
}};
// clang-format on

} // namespace kelbrin::vorthane

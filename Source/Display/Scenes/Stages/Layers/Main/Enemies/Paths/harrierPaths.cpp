/*
 * Builds the looping harrier paths for three sizes and pairs them with cycles of toggles. The
 * table entries turn an index into a lane, a row or a mirrored side, and the shapes return a
 * lead-in, a loop and an exit. Beats are counted so that shots land on rows and on lane positions
 * one lane apart, apart from the one quicker box. Changing the corners of a shape therefore means
 * changing its beat counts as well.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/loopShapes.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/paths.h"

namespace kelbrin::vorthane {
namespace {

// Rows are as high as lanes are wide, so that a harrier fires on one steady beat whichever way it flies.
constexpr double ROW = lanes::laneWidth;

// Row -1 is valid as well: hold() uses it as the point one beat above row 0. The same goes for the
// other two sizes.
constexpr double smallRow(int row) {
    return 75 + ROW * row;
}

constexpr double mediumRow(int row) {
    return 65 + ROW * row;
}

constexpr double largeRow(int row) {
    return 48 + ROW * row;
}

// Straight down to `row`, a wait of two beats on every repeat, and straight back up, firing in every row on the way.
PathSections hold(double lane, double (*heightOf)(int row), int row) {
    const Point entry = at(lane, ENTRY_HEIGHT);
    const Point post = at(lane, heightOf(row));
    // Each half of the wait lasts as long as flying one row and fires at its end, so a repeat
    // brings two shots from the post.
    const PathSection wait = Course(post).hold(ROW, {1});
    if (row == 0) {
        return {Course(entry).lineTo(post, {1}), wait, Course(post).lineTo(entry)};
    }
    // From one row above row 0 to `row` there are row + 1 beats. For row 2 the way down fires at
    // 1/3, 2/3 and 1, which are rows 0, 1 and 2; the way up fires at 1/3 and 2/3, which are rows 1
    // and 0, and leaves out the last beat, above the rows.
    const Point aboveTheRows = at(lane, heightOf(-1));
    return {
        Course(entry).lineTo(aboveTheRows).lineTo(post, atEndsOfBeats(row + 1)),
        wait,
        Course(post).lineTo(aboveTheRows, atEndsOfBeats(row + 1, row)).lineTo(entry),
    };
}

PathSections smallWideBox(int topRow, int bottomRow, int beatsDown) {
    // The way out from lane -2 to lane 4 is six lanes long, one beat each. Its first five beats
    // start over lanes -2 to 2, and the sixth is left silent.
    return boxFromSide(-4, at(-2, smallRow(topRow)), at(2, smallRow(bottomRow)), 4,
                       {.beatsAcross = 4, .beatsDown = beatsDown, .exit = atStartsOfBeats(6, 5)});
}

PathSections smallNarrowBox() {
    // The run in from lane -4 to lane -1 passes lane -2 at 2/3 and fires there, as the box itself
    // does not reach that lane. The way out covers five lanes and fires at -1, 0, 1 and 2.
    return boxFromSide(-4, at(-1, smallRow(1)), at(1, smallRow(2)), 4,
                       {.beatsAcross = 2, .beatsDown = 1, .exit = atStartsOfBeats(5, 4), .leadIn = {2.0 / 3}});
}

PathSections mediumBox() {
    // Leaving from -1.5 for 4.5 gives six beats, of which four fire, at -1.5, -0.5, 0.5 and 1.5.
    return boxFromSide(-4, at(-1.5, mediumRow(0)), at(0.5, mediumRow(3)), 4.5,
                       {.beatsAcross = 2, .beatsDown = 3, .exit = atStartsOfBeats(6, 4)});
}

PathSections largeBox() {
    // Six beats lead from lane -1 to lane 5, and the first three fire, at -1, 0 and 1.
    return boxFromSide(-5, at(-1, largeRow(0)), at(1, largeRow(2)), 5,
                       {.beatsAcross = 2, .beatsDown = 2, .exit = atStartsOfBeats(6, 3)});
}

} // namespace

// clang-format off
const PathTable paths15{
    .groups = {
        { 1, 20, [](int i) { return hold(i % 5 - 2, smallRow, i / 5); }},
        {21, 25, [](int i) { return verticalShuttle(i - 2, smallRow(0), smallRow(3), 3); }},
        {26, 33, [](int i) { return pair(i, horizontalShuttle(-4, -2, smallRow(i / 2), 4)); }},
        {34, 37, [](int i) { return boxFromTop(i, smallRow(0), smallRow(3), 3); }},
        {38, 43, [](int i) { return pair(i, smallWideBox(i / 2, i / 2 + 1, 1)); }},
        {44, 45, [](int i) { return pair(i, smallWideBox(0, 3, 4)); }}, // four beats in three rows: a little quicker
        {46, 47, [](int i) { return pair(i, smallNarrowBox()); }},
    },
    .numberOfFiringPatterns = 1,
    .firingVariants = {
        // cycle  fires at
        {  5,     {{1, 4}}},
        {  5,     {{1, 2}}},
        {  5,     {{2, 3}}},
        {  5,     {{2, 4}}},
        {  5,     {{2, 5}}},
    },
};

// A firing variant needs a list of places for each firing pattern, here two, because Path looks up
// the toggles by pattern number and throws if they run out. Half lanes are used throughout: for
// hold(), index 6 gives lane 0.5 and row 1.
const PathTable paths17{
    .groups = {
        { 1, 16, [](int i) { return hold(i % 4 - 1.5, mediumRow, i / 4); }},
        {17, 20, [](int i) { return verticalShuttle(i - 1.5, mediumRow(0), mediumRow(3), 3); }},
        {21, 28, [](int i) { return pair(i, horizontalShuttle(-4, -1.5, mediumRow(i / 2), 3)); }},
        {29, 30, [](int i) { return pair(i, mediumBox()); }},
    },
    .numberOfFiringPatterns = 2,
    .firingVariants = {
        // cycle  left          right
        {  6,     {{2},         {3}}},
        {  5,     {{2},         {4}}},
        { 14,     {{2, 9, 10},  {3, 4, 8}}},
        {  7,     {{2, 3},      {5, 6}}},
        {  9,     {{5, 7, 9},   {2, 4}}},
    },
};

// The extra repeat applies only to a number that is given: 3 repeats become 4, while leaving the
// number out still gives the default of 5.
const PathTable paths19{
    .groups = {
        { 1, 12, [](int i) { return hold(i % 3 - 1, largeRow, i / 3); }},
        {13, 15, [](int i) { return verticalShuttle(i - 1, largeRow(0), largeRow(3), 3); }},
        {16, 23, [](int i) { return pair(i, horizontalShuttle(-5, -1, largeRow(i / 2), 2)); }},
        {24, 25, [](int i) { return pair(i, largeBox()); }},
    },
    .numberOfFiringPatterns = 3,
    .firingVariants = {
        // cycle  left          centre           right
        { 16,     {{2, 4, 10},  {5, 12},         {3, 9, 11}}},
        {  6,     {{2},         {4},             {2}}},
        { 11,     {{2, 8},      {4, 9},          {3, 7}}},
        { 17,     {{2, 13},     {3, 5, 10, 12},  {6, 9}}},
        { 14,     {{2, 10},     {3, 9},          {4, 8}}},
        {  7,     {{6},         {2, 5},          {3}}},
    },
    .extraRepeats = 1,
};
// clang-format on

} // namespace kelbrin::vorthane

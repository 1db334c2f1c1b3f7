/*
 * Lays out the path tables and compares their shapes, firing beats, lengths and loops with
 * expected values. Helpers turn a layout into text: courseOf reads the curves straight from
 * layOut, while firingPointsOf and beatsOf run a created Path to its end through firingsOf and
 * collect what it fires. Other tests go through each variant of a table to check rules that hold
 * for all of them, such as joined curves and ends beyond the screen. Variants are numbered from 1,
 * and lanes are 64 apart with the middle one at x = 0.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/paths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace kelbrin::vorthane {
namespace {

// Passed to each update while a path is run to its end. The beats are tied to positions on the
// path, and those are what the tests compare.
constexpr double SPEED = 50;

// The table is held by reference and must outlive the entry. The last field is the expected number
// of variants, checked against the table's own count.
struct Table {
    int number;
    const PathTable& table;
    int variants;
};

const Table TABLES[] = {
    {1, paths01, 5},   {2, paths02, 8},   {3, paths03, 6},   {4, paths04, 6},   {5, paths05, 8},   {6, paths06, 4},
    {7, paths07, 4},   {8, paths08, 4},   {9, paths09, 6},   {11, paths11, 6},  {12, paths12, 8},  {13, paths13, 16},
    {14, paths14, 56}, {15, paths15, 47}, {16, paths16, 36}, {17, paths17, 30}, {18, paths18, 30}, {19, paths19, 25},
};

void append(std::string& text, std::string_view separator, Point point) {
    // Rounds to two decimals. Adding 0.0 turns a negative zero into a plain one: -0.001 rounds to
    // -0, which would otherwise print as \"-0\" and break the comparison of texts.
    const auto rounded = [](double value) { return std::round(value * 100) / 100 + 0.0; };
    // The separator is dropped while the text is empty, so callers can pass the same one for each
    // point.
    text += fmt::format("{}{},{}", text.empty() ? "" : separator, rounded(point.x), rounded(point.y));
}

// The control points in order: " > " leads to the end of a curve, " ~ " to the end of a stationary one.
std::string courseOf(const PathTable& table, const PathChoice& choice) {
    const PathSpecification curves = table.layOut(choice).pathSpecification;
    std::string text;
    // Only the first curve's start is written. The later ones equal the end before them, which the
    // continuity test checks separately.
    append(text, "", curves.front().curve.start());
    for (const PathCurve& pathCurve : curves) {
        const auto points = pathCurve.curve.points();
        // Takes the points between the two ends: none for a straight line of two points, two for a
        // curve of four. A curve needs at least two points, since the count would wrap round below
        // that.
        for (const Point control : points.subspan(1, points.size() - 2)) {
            append(text, " ", control);
        }
        append(text, pathCurve.stationary ? " ~ " : " > ", points.back());
    }
    return text;
}

std::vector<Firing> firingsOf(const PathTable& table, const PathChoice& choice) {
    std::vector<Firing> firings;
    Path path = table.create(choice);
    // An empty result marks the end of the path. One step may carry no firing or several, so the
    // whole list is taken over each time.
    while (const auto step = path.getUpdatedPosition(SPEED)) {
        firings.insert(firings.end(), step->firings.begin(), step->firings.end());
    }
    return firings;
}

// The choice is taken by value because its toggles are replaced here.
std::string firingPointsOf(const PathTable& table, PathChoice choice) {
    // A single toggle repeats for the whole path, so the first pattern fires on each beat while
    // the other two stay silent. Each beat is then listed once, even for a table with several
    // patterns.
    choice.firingToggles = {{true}, {false}, {false}};
    std::string text;
    for (const Firing& firing : firingsOf(table, choice)) {
        append(text, " ", firing.position);
    }
    return text;
}

// The numbers of the positions, from 1, at which each pattern fires.
using Beats = std::vector<std::vector<std::size_t>>;

Beats beatsOf(const PathTable& table, const PathChoice& choice) {
    // Sized by the table and not by the firings, so a pattern that stays silent still shows up as
    // an empty list.
    Beats beats(table.numberOfFiringPatterns);
    for (const Firing& firing : firingsOf(table, choice)) {
        // positionIndex counts from 0, the beats from 1. A pattern index beyond the table's number
        // throws instead of being lost.
        beats.at(firing.patternIndex).push_back(firing.positionIndex + 1);
    }
    return beats;
}

struct Example {
    const PathTable& table;
    int variant;
    const char* expected;
};

// One pass round the loop, where there is one.
PathChoice once(const Example& example) {
    // A table with one extra loop of its own is told 0 repeats, one without is told 1, so both fly
    // a single loop.
    return {.variant = example.variant, .repeats = 1 - example.table.extraRepeats};
}

// clang-format off
const Example COURSES[] = {
    {paths01, 3, "0,-64 > 0,480"},
    {paths02, 1, "-128,-80 > -128,0 -128,64 -64,64 > -64,128 -64,192 -128,192 > -128,256 -128,320 -64,320 > -64,384"
                 " > -64,480"},
    {paths03, 1, "-128,-64 > -128,0 -128,32 -96,64 > -64,64 > 64,64 96,64 128,96 > 128,128 128,160 96,192 > 64,192"
                 " > -64,192 -96,192 -128,224 > -128,256 -128,288 -96,320 > -64,320 -32,320 0,352 > 0,384 > 0,480"},
    {paths03, 3, "0,-64 > 0,0 0,32 -32,64 > -64,64 -96,64 -128,96 > -128,128 -128,160 -96,192 > -64,192 > 64,192"
                 " 96,192 128,224 > 128,256 128,288 96,320 > 64,320 > -64,320 -96,320 -128,352 > -128,384 > -128,480"},
    {paths04, 1, "-256,64 -240,64 > -160,64 -80,64 128,176 > 128,384 > 128,480"},
    {paths04, 6, "256,192 224,192 > 160,192 96,192 0,288 > 0,384 > 0,480"},
    {paths05, 2, "256,64 240,64 > 160,64 80,64 64,240 > 64,384 > 64,480"},
    {paths05, 7, "-256,256 -224,256 > -160,256 -96,256 128,256 > 128,384 > 128,480"},
    {paths11, 1, "-128,-64 > -128,0 -128,32 -64,32 > -64,64 -64,96 0,96 > 0,128 0,160 -64,160 > -64,192"
                 " -64,224 -128,224 > -128,256 -128,288 -64,288 > -64,320 > -64,480"},
    {paths12, 1, "-128,-64 > -128,0 > -128,160 -128,192 -64,192 > -64,224 > -64,480"},
    {paths12, 8, "128,-64 > 128,0 > 128,160 128,192 64,192 > 64,224 > 64,480"},

    {paths06, 4, "256,160 > 192,160 > -128,160 > -128,224 > 128,224 > 128,288 > -128,288 > -128,352 > 192,352"
                 " > 256,352"},
    {paths09, 5, "-256,208 > -192,208 > 192,208 > 256,208"},
    {paths13, 1, "-320,-64 > -96,242.29 > 128,-64"},
    {paths13, 5, "128,-64 > -96,242.29 > -320,-64"},
    {paths13, 9, "-384,-64 > -96,352 > 192,-64"},
    {paths13, 16, "384,-64 > 96,352 > -192,-64"},

    {paths14, 7, "-64,-128 > -64,140 ~ -64,75 ~ -64,140 > -64,-128"},
    {paths14, 30, "128,-128 > 128,75 > 128,335 > 128,75 > 128,-128"},
    {paths14, 40, "256,335 > 128,335 > -128,335 > 128,335 > 256,335"},
    {paths14, 41, "-128,-128 > -128,75 > -128,335 > -64,335 > -64,75 > -128,75 > -192,75"},
    {paths14, 43, "64,-128 > 64,75 > 64,335 > 0,335 > 0,75 > 64,75 > 192,75"},
    {paths14, 47, "-256,140 > -128,140 > 128,140 > 128,205 > -128,205 > -128,140 > 256,140"},
    {paths14, 54, "256,75 > 128,75 > -128,75 > -128,335 > 128,335 > 128,75 > -256,75"},
    {paths14, 55, "-256,140 > -64,140 > 64,140 > 64,270 > -64,270 > -64,140 > 256,140"},
    {paths16, 20, "96,-128 > 96,325 ~ 96,260 ~ 96,325 > 96,-128"},
    {paths16, 22, "-32,-128 > -32,65 > -32,325 > -32,65 > -32,-128"},
    {paths16, 28, "288,130 > 96,130 > -96,130 > 96,130 > 288,130"},
    {paths16, 35, "-288,65 > -96,65 > 96,65 > 96,325 > -96,325 > -96,65 > 288,65"},
    {paths18, 13, "-64,-128 > -64,335 ~ -64,270 ~ -64,335 > -64,-128"},
    {paths18, 18, "64,-128 > 64,95 > 64,355 > 64,95 > 64,-128"},
    {paths18, 21, "-320,160 > -64,160 > 64,160 > -64,160 > -320,160"},
    {paths18, 30, "320,95 > 64,95 > -64,95 > -64,330 > 64,330 > 64,95 > -320,95"},

    {paths15, 11, "-128,-128 > -128,11 > -128,203 ~ -128,139 ~ -128,203 > -128,11 > -128,-128"},
    {paths17, 22, "256,65 > 96,65 > -96,65 > 96,65 > 256,65"},
    {paths17, 30, "256,65 > 96,65 > -32,65 > -32,257 > 96,257 > 96,65 > -288,65"},
    {paths19, 24, "-320,48 > -64,48 > 64,48 > 64,176 > -64,176 > -64,48 > 320,48"},
};

// Points are listed in firing order. A point that comes several times in a row, as 128,75 does for
// variant 5 of paths15, is where beats go on while the enemy stands still on a stationary curve.
const Example FIRING_POINTS[] = {
    {paths06, 3, "-128,160 -64,160 0,160 64,160 128,160 128,224 64,224 0,224 -64,224 -128,224"
                 " -128,288 -64,288 0,288 64,288 128,288 128,352 64,352 0,352 -64,352 -128,352"},
    {paths07, 1, "-128,32 -64,32 0,32 0,96 64,96 128,96 128,160 64,160 0,160 0,224 -64,224 -128,224"
                 " -128,288 -64,288 0,288 0,352 64,352 128,352 192,352"},
    {paths07, 4, "128,160 64,160 0,160 0,224 -64,224 -128,224 -128,288 -64,288 0,288 0,352 64,352 128,352 192,352"},
    {paths08, 1, "-128,32 -64,96 0,160 64,224 128,288"},
    {paths08, 4, "128,160 64,224 0,288 -64,352 -128,352"},
    {paths09, 2, "128,48 64,48 0,48 -64,48 -128,48"},
    {paths13, 1, "-128,198.53 -64,198.53"},
    {paths13, 7, "128,111.02 64,198.53 0,198.53 -64,111.02"},
    {paths13, 9, "-128,305.78 -64,305.78 0,213.33 64,120.89"},
    {paths13, 14, "128,120.89 64,213.33 0,305.78 -64,305.78 -128,213.33"},

    {paths15, 5, "128,75 128,75 128,75"},
    {paths15, 18, "0,75 0,139 0,203 0,267 0,267 0,267 0,203 0,139 0,75"},
    {paths15, 22, "-64,75 -64,139 -64,203 -64,267 -64,203 -64,139 -64,75"},
    {paths15, 29, "128,139 64,139 0,139 -64,139 -128,139 -64,139 0,139 64,139 128,139"},
    {paths15, 34, "-128,75 -128,139 -128,203 -128,267 -64,267 -64,203 -64,139 -64,75 -128,75"},
    {paths15, 36, "64,75 64,139 64,203 64,267 0,267 0,203 0,139 0,75 64,75 128,75"},
    {paths15, 42, "-128,203 -64,203 0,203 64,203 128,203 128,267 64,267 0,267 -64,267 -128,267"
                  " -128,203 -64,203 0,203 64,203 128,203"},
    {paths15, 44, "-128,75 -64,75 0,75 64,75 128,75 128,123 128,171 128,219 128,267 64,267 0,267 -64,267"
                  " -128,267 -128,219 -128,171 -128,123 -128,75 -64,75 0,75 64,75 128,75"},
    {paths15, 47, "128,139 64,139 0,139 -64,139 -64,203 0,203 64,203 64,139 0,139 -64,139 -128,139"},
    {paths17, 6, "-32,65 -32,129 -32,129 -32,129 -32,65"},
    {paths17, 20, "96,65 96,129 96,193 96,257 96,193 96,129 96,65"},
    {paths17, 27, "-96,257 -32,257 32,257 96,257 32,257 -32,257 -96,257"},
    {paths17, 29, "-96,65 -32,65 32,65 32,129 32,193 32,257 -32,257 -96,257 -96,193 -96,129 -96,65 -32,65 32,65 96,65"},
    {paths19, 9, "64,48 64,112 64,176 64,176 64,176 64,112 64,48"},
    {paths19, 13, "-64,48 -64,112 -64,176 -64,240 -64,176 -64,112 -64,48"},
    {paths19, 23, "64,240 0,240 -64,240 0,240 64,240"},
    {paths19, 24, "-64,48 0,48 64,48 64,112 64,176 0,176 -64,176 -64,112 -64,48 0,48 64,48"},
};
// clang-format on

TEST(PathTables, DrawTheirShapes) {
    for (const Example& example : COURSES) {
        EXPECT_EQ(courseOf(example.table, once(example)), example.expected);
    }
}

TEST(PathTables, FireOnTheirBeats) {
    for (const Example& example : FIRING_POINTS) {
        EXPECT_EQ(firingPointsOf(example.table, once(example)), example.expected);
    }
}

TEST(PathTables, HaveTheirLengths) {
    // Only the variant is given, so the table's default number of loops goes into each length.
    const auto lengthOf = [](const PathTable& table, int variant) {
        return table.create({variant}).calculateTotalLengthOfPath();
    };
    // A straight line from y = -64 to y = 480.
    EXPECT_NEAR(lengthOf(paths01, 3), 544, 0.05);
    EXPECT_NEAR(lengthOf(paths02, 1), 619.7, 0.05);
    EXPECT_NEAR(lengthOf(paths03, 1), 1010.8, 0.05);
    EXPECT_NEAR(lengthOf(paths03, 2), 1010.8, 0.05);
    EXPECT_NEAR(lengthOf(paths06, 1), 2112, 0.05);
    EXPECT_NEAR(lengthOf(paths11, 1), 702.5, 0.05);
    EXPECT_NEAR(lengthOf(paths12, 1), 575.7, 0.05);
    // From -128 down to 140 is 268, and the way back is the same. A stationary loop of 65 up and
    // 65 down counts 130 although the enemy does not move, and five of them make 650.
    EXPECT_NEAR(lengthOf(paths14, 7), 268 + 650 + 268, 0.05);
}

TEST(PathTables, EveryVariantIsContinuousAndComesAndGoesOffScreen) {
    // The outer lanes are at -128 and 128, so 192 is a full lane beyond them. Touching the limit
    // already counts as off screen.
    const auto isOffScreen = [](Point point) { return std::abs(point.x) >= 192 || point.y <= -64 || point.y >= 480; };
    for (const auto& [number, table, variants] : TABLES) {
        ASSERT_EQ(table.numberOfVariants(), variants);
        for (int variant = 1; variant <= variants; ++variant) {
            // With 0 repeats the way in must join the way out directly; with 2 the end of one loop
            // must also join the start of the next.
            for (const int repeats : {0, 2}) {
                SCOPED_TRACE(fmt::format("table {}, variant {}, {} repeats", number, variant, repeats));
                const auto [curves, pattern] = table.layOut({variant, repeats});
                for (std::size_t index = 1; index < curves.size(); ++index) {
                    // The points must be equal and not merely near, so neighbouring curves have to
                    // share the very same coordinates.
                    EXPECT_EQ(curves[index].curve.start(), curves[index - 1].curve.end());
                }
                EXPECT_TRUE(isOffScreen(curves.front().curve.start()));
                EXPECT_TRUE(isOffScreen(curves.back().curve.end()));
                EXPECT_EQ(pattern.empty(), table.numberOfFiringPatterns == 0);
                // Looks for a neighbour that is not larger than the one before. Finding none means
                // that the firing positions strictly increase, so a repeated position fails as
                // well as a step back.
                EXPECT_EQ(std::ranges::adjacent_find(pattern, std::greater_equal{}), pattern.end());
            }
        }
    }
}

TEST(PathTables, RammersStartAndEndInTheirLanes) {
    // Each pair is the start and end lane of one variant, in order of variant. A 4 or -4 is an x
    // of 256 or -256, beyond the side of the screen, where paths04 and paths05 come in.
    const std::pair<const PathTable&, const char*> LANES[] = {
        {paths01, "-2,-2 -1,-1 0,0 1,1 2,2"},
        {paths02, "-2,-1 -1,-2 -1,0 0,-1 0,1 1,0 1,2 2,1"},
        {paths03, "-2,0 -1,1 0,-2 0,2 1,-1 2,0"},
        {paths04, "-4,2 4,-2 -4,1 4,-1 -4,0 4,0"},
        {paths05, "-4,-1 4,1 -4,0 4,0 -4,1 4,-1 -4,2 4,-2"},
        {paths11, "-2,-1 -1,0 0,-1 0,1 1,0 2,1"},
        {paths12, "-2,-1 -1,-2 -1,0 0,-1 0,1 1,0 1,2 2,1"},
    };
    for (const auto& [table, expected] : LANES) {
        std::string lanes;
        for (int variant = 1; variant <= table.numberOfVariants(); ++variant) {
            const Path path = table.create({variant});
            // Dividing by 64 turns x into a lane: variant 1 of paths02 runs from -128 to -64 and
            // is written as \"-2,-1\".
            append(lanes, " ", {path.getStartingPosition().x / 64, path.getEndingPosition().x / 64});
        }
        EXPECT_EQ(lanes, expected);
    }
}

TEST(PathTables, TheLargeHarrierLoopsOnceMoreThanItIsTold) {
    const auto loopsOf = [](const PathTable& table, std::optional<int> repeats) {
        // Takes off the curve in and the curve out, then counts two curves to a loop: 12 curves
        // make (12 - 2) / 2 = 5 loops. This holds for variant 1, whose loop has just two curves.
        return (table.layOut({1, repeats}).pathSpecification.size() - 2) / 2;
    };
    EXPECT_EQ(loopsOf(paths15, 0), 0);
    EXPECT_EQ(loopsOf(paths15, 11), 11);
    EXPECT_EQ(loopsOf(paths15, std::nullopt), 5);
    EXPECT_EQ(loopsOf(paths19, 0), 1);
    EXPECT_EQ(loopsOf(paths19, 5), 6);
    // Without a number both tables end at 5 loops, so the extra one does not raise the default to
    // 6.
    EXPECT_EQ(loopsOf(paths19, std::nullopt), 5);
}

TEST(PathTables, TogglesComeFromTheObjectItsFiringVariantOrTheDefault) {
    EXPECT_EQ(beatsOf(paths06, {1}).front().size(), 30);
    // With neither toggles nor a firing variant the default applies, which here fires both
    // patterns on both beats.
    EXPECT_EQ(beatsOf(paths13, {1}), (Beats{{1, 2}, {1, 2}}));
    EXPECT_EQ(beatsOf(paths15, {1}), (Beats{{1, 4, 6, 9, 11}}));
    // Both patterns repeat every five beats, from 2 and from 4, over the 14 beats of a single
    // loop.
    EXPECT_EQ(beatsOf(paths17, {.variant = 29, .repeats = 1, .firingVariant = 2}), (Beats{{2, 7, 12}, {4, 9, 14}}));
    EXPECT_EQ(beatsOf(paths19, {.variant = 1, .firingVariant = 6}), (Beats{{6}, {2, 5, 9}, {3, 10}}));
    const FiringToggles everySixth{{false, false, false, true, false, false}};
    // The object's own toggles win, so the firing variant of 99 has no effect. Only the fourth of
    // six is set, which gives 4, 10, 16 and 22.
    EXPECT_EQ(beatsOf(paths15, {.variant = 7, .repeats = 11, .firingVariant = 99, .firingToggles = everySixth}),
              (Beats{{4, 10, 16, 22}}));
}

} // namespace
} // namespace kelbrin::vorthane

// Holds the star fields to the rules that make them look like a sky and not like noise or a grid.
#include "Maps/between.h"
#include "Support/mapFile.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace maps {
namespace {

// Measures each star field listed in FIELDS against its expected figures and against pure chance.
// The fields are grids in which 0 is an empty cell and any other number is a star's frame. Two
// helpers feed the tests: pairsOf counts how often neighbouring cells are both filled or alike,
// and patch cuts out a rectangle for comparison. The last test also compares maps with one
// another, so a change to starsF1 or starsB1 has to be carried over to the short map cut from it.
constexpr int COLUMNS = 7;
// Columns 1 to 5 repeat in blocks of rows. Columns 6 and 7 have a repeat of their own, given by
// repeatedRows.
constexpr int BLOCK_COLUMNS = 5;
// Holds for starsF2 alone; in the other fields no row may be empty.
constexpr int ONLY_EMPTY_ROW = 15;

struct Field {
    std::string name;
    int rows;
    int stars;
    int fewestInARow;
    int mostInARow;
    int fullRows;
    int repeatedRows; // Bottom rows whose last two columns recur at the top.
    // Exactly the frames that occur, without the 0 of empty cells.
    std::set<int> palette;

    MapFile map() const { return MapFile("Stars/" + name); }
    // The share of cells that hold a star: 528 / (150 * 7) = 0.503 for starsB1. The cast keeps the
    // division from being done in integers.
    double density() const { return double(stars) / (rows * COLUMNS); }
};

// clang-format off
const Field FIELDS[] = {
    // name         rows stars a row full repeat palette
    {"starsB1",     150, 528,  1, 6, 0,   42,    {33, 35, 36, 44, 59, 60, 62, 64}},
    {"starsB2",     60,  243,  1, 7, 1,   12,    {43, 54, 56, 58, 59, 60, 61, 62, 64}},
    {"starsB3",     60,  285,  3, 7, 2,   9,     {31, 45, 57, 58, 59, 60, 61, 62, 63, 64}},
    {"starsBShort", 50,  169,  1, 5, 0,   0,     {33, 35, 36, 59, 60, 62, 64}},
    {"starsF1",     100, 601,  4, 7, 34,  21,    {34, 35, 36, 37, 40, 41, 42, 44, 45, 46, 47, 48,
                                                  50, 52, 53, 54, 55, 56, 57, 58, 61, 62, 64}},
    {"starsF2",     100, 315,  0, 5, 0,   19,    {2, 4, 5, 7, 8, 9, 11, 13, 14, 16, 21, 25, 27, 31}},
    {"starsF3",     100, 598,  4, 7, 28,  2,     {2, 3, 4, 7, 10, 11, 13, 14, 16, 18,
                                                  19, 20, 21, 22, 23, 24, 27, 29, 40, 47}},
    {"starsShort",  50,  304,  5, 7, 14,  0,     {34, 35, 36, 37, 40, 41, 42, 44, 45, 46, 47, 48,
                                                  50, 52, 53, 54, 55, 56, 57, 58, 62, 64}},
    {"starsBlue",   100, 668,  5, 7, 70,  7,     {1, 2, 3, 4, 5, 6, 7, 8, 27, 31, 33, 35}},
    {"starsPink",   100, 446,  2, 7, 1,   4,     {17, 18, 19, 20, 21, 22, 23, 24, 41, 49, 50, 53, 55, 56, 59}},
    {"starsYellow", 100, 560,  4, 7, 16,  0,     {9, 10, 11, 12, 13, 14, 15, 16, 44, 46, 47}},
};
// clang-format on

struct Pairs {
    // All pairs looked at, empty cells included. The other two counts are parts of this one.
    int cells = 0;
    int stars = 0;
    int sameFrame = 0;
};

// Counts the pairs of cells that lie one of the given steps, as {rows, columns}, apart.
Pairs pairsOf(const MapFile& map, std::initializer_list<std::pair<int, int>> steps) {
    Pairs pairs;
    for (const auto& [up, right] : steps) {
        // Pairs reaching past the top row are left out, so nothing is compared across the loop.
        // Steps should point one way only, since a step and its opposite would count the same
        // pairs twice.
        for (int row = 1; row + up <= map.height(); ++row) {
            // Keeps both cells inside the map: a step of -1 runs over columns 2 to 7, a step of 1
            // over columns 1 to 6.
            for (int column = std::max(1, 1 - right); column <= std::min(COLUMNS, COLUMNS - right); ++column) {
                const int one = map.cell(row, column);
                const int other = map.cell(row + up, column + right);
                ++pairs.cells;
                pairs.stars += one != 0 && other != 0;
                pairs.sameFrame += one != 0 && one == other;
            }
        }
    }
    return pairs;
}

// The cells of some rows and columns, both ends included.
std::vector<int> patch(const MapFile& map, int firstRow, int lastRow, int firstColumn, int lastColumn) {
    // Lists the cells row by row from the left, so two patches are equal only if they agree cell
    // for cell. A last row below the first gives an empty list.
    std::vector<int> cells;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            cells.push_back(map.cell(row, column));
        }
    }
    return cells;
}

TEST(StarMaps, KeepTheirDensityAndPalette) {
    for (const Field& field : FIELDS) {
        SCOPED_TRACE(field.name);
        const MapFile map = field.map();
        ASSERT_EQ(map.height(), field.rows);
        EXPECT_EQ(map.tiles(), field.stars);
        const auto cells = patch(map, 1, field.rows, 1, COLUMNS);
        std::set<int> palette(cells.begin(), cells.end());
        // Empty cells would otherwise appear as a frame of their own, both in the palette and in
        // the limit below.
        palette.erase(0);
        EXPECT_EQ(palette, field.palette);
        for (const int frame : palette) {
            // No frame may dominate: of the 528 stars in starsB1, at most 116 may share one.
            EXPECT_LT(std::ranges::count(cells, frame), 0.22 * field.stars) << "frame " << frame;
        }
    }
}

TEST(StarMaps, FillRowsAndColumnsMoreEvenlyThanChance) {
    for (const Field& field : FIELDS) {
        SCOPED_TRACE(field.name);
        const MapFile map = field.map();
        const double mean = COLUMNS * field.density();
        double variance = 0;
        int fullRows = 0;
        for (int row = 1; row <= field.rows; ++row) {
            SCOPED_TRACE(row);
            const int stars = map.tilesInRow(row);
            EXPECT_THAT(stars, between(field.fewestInARow, field.mostInARow));
            EXPECT_EQ(stars == 0, field.name == "starsF2" && row == ONLY_EMPTY_ROW);
            // The remainder wraps the last row round to row 1, so the rule also holds where the
            // map loops.
            EXPECT_GE(std::max(stars, map.tilesInRow(row % field.rows + 1)), 2) << "two thin rows together";
            // Adds up the population variance around the field's mean, which is 3.52 stars a row
            // in starsB1.
            variance += std::pow(stars - mean, 2) / field.rows;
            fullRows += stars == COLUMNS;
        }
        EXPECT_EQ(fullRows, field.fullRows);
        // If each cell were filled independently, the variance would be mean * (1 - density), or
        // 3.52 * 0.497 = 1.75 for starsB1. A ratio below 1 means rows more even than that.
        EXPECT_THAT(variance / (mean * (1 - field.density())), between(0.57, 0.88));
        for (int column = 1; column <= COLUMNS; ++column) {
            // 1 stands for an average column. In starsB1 that is 528 / 7 = 75.4 stars, so a column
            // there may hold 47 to 92.
            EXPECT_THAT(double(map.tilesInColumn(column)) * COLUMNS / field.stars, between(0.62, 1.23)) << column;
        }
    }
}

TEST(StarMaps, SetSparseStarsDiagonallyAndSeldomAFrameBesideItself) {
    for (const Field& field : FIELDS) {
        SCOPED_TRACE(field.name);
        const MapFile map = field.map();
        // One step right and one step up reach each pair of side neighbours once. In 150 rows that
        // is 900 + 1043 = 1943 pairs.
        const Pairs sides = pairsOf(map, {{0, 1}, {1, 0}});
        EXPECT_LT(sides.sameFrame, 0.05 * field.stars);
        // A dense field has too few gaps for its pairs to stay well below chance; starsBlue is 95
        // percent full.
        if (field.density() < 0.7) {
            const Pairs diagonals = pairsOf(map, {{1, -1}, {1, 1}});
            // The chance that two independent cells both hold a star. For starsB1 it is 0.253, or
            // about 491 of the 1943 pairs, and the limits allow some 334 to 432.
            const double chance = std::pow(field.density(), 2);
            EXPECT_THAT(sides.stars / (chance * sides.cells), between(0.68, 0.88));
            EXPECT_THAT(diagonals.stars / (chance * diagonals.cells), between(1.0, 1.07));
        }
    }
}

TEST(StarMaps, RepeatTheirBlocksAndLendThemToTheShortMaps) {
    for (const Field& field : FIELDS) {
        const MapFile map = field.map();
        // In starsB1 rows 1 to 42 recur as rows 109 to 150. For a field with no repeated rows both
        // patches are empty and therefore equal.
        EXPECT_EQ(patch(map, 1, field.repeatedRows, BLOCK_COLUMNS + 1, COLUMNS),
                  patch(map, field.rows - field.repeatedRows + 1, field.rows, BLOCK_COLUMNS + 1, COLUMNS))
            << field.name;
    }
    const MapFile near("Stars/starsF1");
    const auto block = [&](int first, int last) { return patch(near, first, last, 1, BLOCK_COLUMNS); };
    // The ranges share row 29, so rows 1, 29 and 57 are alike and the pattern recurs every 28
    // rows. The two repeats below are shifted by 29 and 30 rows instead.
    EXPECT_EQ(block(29, 57), block(1, 29));
    EXPECT_EQ(block(59, 87), block(30, 58));
    EXPECT_EQ(block(89, 100), block(59, 70));

    const MapFile shortNear("Stars/starsShort");
    EXPECT_EQ(patch(shortNear, 1, 50, 1, BLOCK_COLUMNS), block(8, 57));
    // Here all seven columns recur after 28 rows, not just the block columns.
    EXPECT_EQ(patch(shortNear, 29, 50, 1, COLUMNS), patch(shortNear, 1, 22, 1, COLUMNS));
    // The short map is the top 50 rows of starsB1 in full width.
    EXPECT_EQ(patch(MapFile("Stars/starsBShort"), 1, 50, 1, COLUMNS),
              patch(MapFile("Stars/starsB1"), 101, 150, 1, COLUMNS));
}

} // namespace
} // namespace maps

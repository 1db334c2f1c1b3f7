// Holds the mist maps to their outlines, and their tiles to joins that show no grid.
#include "Maps/between.h"
#include "Maps/unseenMistSeams.h"
#include "MistSheet/mistShapes.h"
#include "Support/mapFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>
#include <vector>

namespace maps {
namespace {

// Reads mist maps as grids of frame numbers and checks their joins, neighbours, densities and
// shapes against the tables below. In a grid 0 is an empty cell, row 1 is the bottom row and
// columns run from 1 to 7. MISTS holds the figures expected of each map, while ROLES says what
// each frame needs around it, and roleOf turns a frame from a map into its entry there. For
// questions of shape the grid becomes a set of cells, which banksOf splits into connected banks
// and pocketsOf searches for enclosed gaps. The tests share constant tables only, so they can run
// in any order.
constexpr int COLUMNS = 7;

struct Mist {
    std::string name;
    int rows;
    int tiles;
    // Groups of filled cells connected through their sides. Cells that touch only at a corner
    // belong to different banks.
    int banks;
    int tallestBank;
    // Counts the empty rows of the whole map, those at its ends included: 02 has 7, of which 1 is
    // in the seam band and 6 lie further in.
    int emptyRows;
    int seamBand; // Empty rows at both ends together.
    int blocks;
    // Single empty cells closed in on all four sides, as pocketsOf counts them. A gap of two
    // adjoining cells is not a pocket.
    int pockets;
    // Index 0 is column 1. In 01Short 54 percent of 50 rows is 27 tiles, and the seven columns
    // together make 27 + 28 + 25 + 29 + 29 + 30 + 28 = 196, the map's tile count. Change both
    // figures together.
    std::array<int, COLUMNS> percentFilled;
    // Keep these in the order of PLACED_FRAMES, because the test compares the two lists element by
    // element.
    std::vector<int> framesAbsent; // Of the forty frames that the maps place.
};

// clang-format off
const Mist MISTS[] = {
    // name     rows tiles banks tallest empty seam blocks pockets  columns                          frames absent
    {"01Short", 50,  196,  3,    18,     5,    3,   0,     7,       {54, 56, 50, 58, 58, 60, 56},    {12, 15, 17, 32, 36, 38, 41, 53, 58}},
    {"01",      150, 601,  9,    18,     16,   4,   0,     21,      {58, 55, 50, 58, 58, 61, 60},    {12, 15, 17, 32, 36, 38, 53, 58}},
    {"02Short", 50,  210,  3,    18,     4,    4,   0,     6,       {62, 58, 48, 52, 58, 68, 74},    {12, 15, 17, 22, 32, 36, 38, 53, 58}},
    {"02",      150, 644,  6,    50,     7,    1,   2,     21,      {77, 81, 73, 69, 56, 44, 30},    {37}},
    {"03",      200, 838,  8,    61,     9,    1,   2,     22,      {71, 73, 65, 64, 55, 50, 42},    {}},
    {"04",      200, 835,  8,    56,     5,    0,   3,     22,      {66, 74, 67, 69, 59, 51, 33},    {}},
    {"05",      150, 618,  7,    48,     4,    1,   1,     15,      {69, 71, 64, 65, 55, 51, 37},    {36}},
    {"06",      150, 620,  7,    43,     6,    0,   3,     15,      {77, 80, 71, 65, 51, 42, 27},    {36}},
    {"07",      150, 622,  6,    49,     9,    6,   2,     19,      {72, 73, 64, 64, 55, 50, 36},    {36}},
};
// clang-format on

std::string mistMapName(const std::string& name) {
    return "SpaceMist/spaceMist" + name + "WideSubstituted";
}

MapFile mistMap(const std::string& name) {
    return MapFile(mistMapName(name));
}

// Rows up and columns right.
struct Offset {
    int up, right;

    // Lets sidesIn look for an offset in a vector by value.
    bool operator==(const Offset&) const = default;
};

constexpr Offset UP{1, 0}, DOWN{-1, 0}, LEFT{0, -1}, RIGHT{0, 1};
constexpr Offset UPPER_LEFT{1, -1}, UPPER_RIGHT{1, 1}, LOWER_LEFT{-1, -1}, LOWER_RIGHT{-1, 1};
// The order fixes the bit that sidesIn gives each side: UP 1, DOWN 2, LEFT 4, RIGHT 8.
constexpr Offset SIDES[] = {UP, DOWN, LEFT, RIGHT};
constexpr Offset DIAGONALS[] = {UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT};

// The role decides how strictly a tile is tested and in which percentage band it is counted. Most
// CORNER frames may now and then break their empty sides, whereas a BLOCK frame may not.
enum class Role { INTERIOR, OPEN_CORNER, CORNER, SIDE_EDGE, BLOCK };

// What a frame asks of its neighbours wherever it stands. A corner may see mist on one of its empty sides now and
// then, but not often; the block's corners never.
struct FrameRole {
    Role role;
    std::vector<int> frames;
    // Neighbours that must not be empty. A direction named neither here nor in `empty` is left
    // free by this table.
    std::vector<Offset> mist;
    // Neighbours that should hold no mist. With no entry the demand is met wherever the frame
    // stands.
    std::vector<Offset> empty;
};

// clang-format off
const FrameRole ROLES[] = {
    // role               frames                             mist                                                       empty
    {Role::INTERIOR,    {8},                                 {UP, DOWN, LEFT, RIGHT, UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT}, {}},
    {Role::INTERIOR,    {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38},
                                                             {UP, DOWN, LEFT, RIGHT},                                   {}},
    {Role::BLOCK,       {53},                                {UP, DOWN, LEFT, RIGHT},                                   {LOWER_RIGHT}},
    {Role::BLOCK,       {58},                                {UP, DOWN, LEFT, RIGHT},                                   {UPPER_RIGHT}},
    {Role::OPEN_CORNER, {1},                                 {UP, LEFT, UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT},           {}},
    {Role::OPEN_CORNER, {2},                                 {UP, RIGHT, UPPER_LEFT, UPPER_RIGHT, LOWER_RIGHT},         {}},
    {Role::OPEN_CORNER, {5},                                 {DOWN, RIGHT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT},       {}},
    {Role::OPEN_CORNER, {13},                                {DOWN, LEFT, UPPER_LEFT, LOWER_LEFT, LOWER_RIGHT},         {}},
    {Role::CORNER,      {3, 18},                             {DOWN, RIGHT},                                             {UP, LEFT}},
    {Role::CORNER,      {4, 19},                             {DOWN, LEFT},                                              {UP, RIGHT}},
    {Role::CORNER,      {6, 16},                             {UP, RIGHT},                                               {DOWN, LEFT}},
    {Role::CORNER,      {7, 17},                             {UP, LEFT},                                                {DOWN, RIGHT}},
    {Role::BLOCK,       {12},                                {DOWN, LEFT},                                              {UP, RIGHT}},
    {Role::BLOCK,       {15},                                {UP, LEFT},                                                {DOWN, RIGHT}},
    {Role::SIDE_EDGE,   {39},                                {DOWN, LEFT, RIGHT},                                       {UP}},
    {Role::SIDE_EDGE,   {40},                                {UP, DOWN, LEFT},                                          {RIGHT}},
    {Role::SIDE_EDGE,   {41},                                {UP, LEFT, RIGHT},                                         {DOWN}},
    {Role::SIDE_EDGE,   {42},                                {UP, DOWN, RIGHT},                                         {LEFT}},
};
// clang-format on

constexpr int PLACED_FRAMES[] = {1,  2,  3,  4,  5,  6,  7,  8,  12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 53, 58};
// Among the CORNER frames, 17 and 18 are held to their empty sides at every use. The others only
// have to reach the share set below.
constexpr int CORNERS_THAT_ALWAYS_FACE_EMPTY_SPACE[] = {12, 15, 17, 18};
// At the loop seam the banks above and below both end.
constexpr int TOP_CORNERS[] = {3, 4, 18};
// Each has mist above and none below. Frame 16 has the same role and sides as 6 but is not
// accepted in row 1, just as 19 is not accepted in the top row although it matches 4.
constexpr int BOTTOM_CORNERS[] = {6, 7, 17};
// Applied to each frame's uses over all maps together: a frame used 200 times must face empty
// space in at least 186 of them.
constexpr double LEAST_SHARE_OF_CORNERS_FACING_EMPTY_SPACE = 0.93;
// Matters for frames 20 to 38. Frame 8 names all four diagonals among its mist neighbours, so
// inside the map it allows no empty one.
constexpr int MOST_EMPTY_DIAGONALS_AROUND_AN_INTERIOR = 2;
constexpr int MOST_CELLS_IN_WHICH_COPIES_DIFFER = 3;

// Returns a reference into ROLES, not a copy, because standForEachOther tells by the address
// whether two frames share an entry.
const FrameRole& roleOf(int frame) {
    const auto found = std::ranges::find_if(
        ROLES, [&](const FrameRole& role) { return std::ranges::find(role.frames, frame) != role.frames.end(); });
    // Frame 0 has no entry either, so callers must pass over empty cells before they ask for a
    // role.
    if (found == std::end(ROLES)) {
        throw std::out_of_range("the mist sheet has no such frame");
    }
    return *found;
}

// One bit for each of the four sides among `offsets`.
unsigned sidesIn(const std::vector<Offset>& offsets) {
    // {UP, LEFT} gives 1 + 4 = 5. Diagonals add nothing, so the result speaks of the four sides
    // alone.
    unsigned sides = 0;
    for (unsigned bit = 1; const Offset& side : SIDES) {
        sides |= std::ranges::count(offsets, side) > 0 ? bit : 0;
        bit <<= 1;
    }
    return sides;
}

// Frames of one role and side: the two corners of a pair, or any two interiors. In column 1 or 7 a frame may also
// stand for one whose open sides differ from its own only on the side that faces out of the map.
bool standForEachOther(int frame, int other, int column) {
    const FrameRole& one = roleOf(frame);
    const FrameRole& two = roleOf(other);
    // One entry stands for one role and one set of sides, so the same address means the same
    // demands. Interiors need the second test because they are spread over two entries, frame 8
    // and frames 20 to 38.
    if (&one == &two || (one.role == Role::INTERIOR && two.role == Role::INTERIOR)) {
        return true;
    }
    // Keeps out OPEN_CORNER and BLOCK. Without this, frame 1, which names no empty side, would
    // pass for frame 42 in column 1, as their masks differ by LEFT alone.
    const auto hasOpenSides = [](const FrameRole& role) {
        return role.role == Role::INTERIOR || role.role == Role::CORNER || role.role == Role::SIDE_EDGE;
    };
    // Columns 2 to 6 have no side that faces out of the map, so there the answer rests on the
    // first test alone.
    const auto outward = column == 1 ? std::optional(LEFT) : column == COLUMNS ? std::optional(RIGHT) : std::nullopt;
    // The exclusive or leaves the sides on which the two disagree. In column 1, frame 39 is open
    // UP (1) and frame 3 is open UP and LEFT (5): 1 ^ 5 = 4, which is LEFT, so they match. Frames
    // 4 (9) and 7 (10) in column 7 give 3 where RIGHT is 8, so they do not.
    return outward && hasOpenSides(one) && hasOpenSides(two) &&
           (sidesIn(one.empty) ^ sidesIn(two.empty)) == sidesIn({*outward});
}

using Cell = std::pair<int, int>; // Row and column.
using Cells = std::set<Cell>;

// The result may lie outside the map. takeBank finds no such cell to erase, and pocketsOf tests
// the column itself.
std::array<Cell, 4> sidesOf(const Cell& cell) {
    const auto [row, column] = cell;
    return {{{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}}};
}

// Gives the cells with mist, or the empty ones if `filled` is false. The set sorts by row and then
// by column, and the bank tests rely on that to find the bottom and top rows.
Cells cellsOf(const MapFile& map, bool filled) {
    Cells cells;
    for (int row = 1; row <= map.height(); ++row) {
        for (int column = 1; column <= COLUMNS; ++column) {
            if ((map.cell(row, column) != 0) == filled) {
                cells.emplace(row, column);
            }
        }
    }
    return cells;
}

// Floods outward from one cell and moves what it reaches from `left` to `bank`. The cell is passed
// by value on purpose: banksOf hands over *left.begin(), and a reference to that element would
// dangle once erase has removed it.
void takeBank(Cell cell, Cells& left, Cells& bank) {
    // Erasing before the recursion ends it, since a cell already taken, empty or outside the map
    // is no longer in `left`.
    if (left.erase(cell)) {
        bank.insert(cell);
        for (const Cell& side : sidesOf(cell)) {
            takeBank(side, left, bank);
        }
    }
}

std::vector<Cells> banksOf(const MapFile& map) {
    std::vector<Cells> banks;
    for (Cells left = cellsOf(map, true); !left.empty();) {
        // Each pass starts at the lowest remaining cell and removes its whole bank, so the loop
        // makes one pass per bank. `banks` does not grow during the call, so the reference from
        // emplace_back stays valid.
        takeBank(*left.begin(), left, banks.emplace_back());
    }
    return banks;
}

// Counts empty cells whose four sides are all closed. The map's left and right sides count as
// closed, so in column 1 mist above, below and to the right is enough. Beyond the first and last
// rows nothing is closed, so an empty cell in either of them is never a pocket.
int pocketsOf(const MapFile& map) {
    const Cells mist = cellsOf(map, true);
    const auto closed = [&](const Cell& side) {
        return side.second < 1 || side.second > COLUMNS || mist.contains(side);
    };
    return std::ranges::count_if(cellsOf(map, false),
                                 [&](const Cell& cell) { return std::ranges::all_of(sidesOf(cell), closed); });
}

// Two tiles join without a seam when they agree on the corners they share; only a corner that no player sees is let
// off. Beyond the loop seam lies no mist, so the banks end there.
TEST(MistMaps, JoinWithoutASeamAndEndTheirBanksAtTheLoop) {
    for (const Mist& mist : MISTS) {
        const MapFile map = mistMap(mist.name);
        // Reads the rows just beyond either end, 0 and height + 1, as empty cells. The row is
        // tested first so that map.cell is asked only for rows it has.
        const auto at = [&](int row, int column) {
            return mist::mistyCornersOf(row < 1 || row > map.height() ? 0 : map.cell(row, column));
        };
        // Reduces a corner's flag to yes or no. The flags of an upper and a lower corner are
        // different bits and could not be compared as they are.
        const auto has = [](unsigned corners, mist::Corner corner) { return (corners & corner) != 0; };
        // Starts at row 0 so that the bottom edge of row 1 is compared with the emptiness below
        // it. The last pass does the same for the top edge.
        for (int row = 0; row <= map.height(); ++row) {
            for (int column = 1; column <= COLUMNS; ++column) {
                SCOPED_TRACE(testing::Message() << mist.name << " row " << row << " column " << column);
                const unsigned tile = at(row, column);
                const unsigned above = at(row + 1, column);
                // Only the left end of the horizontal joint can be let off; the right end is
                // compared in every case. Row 0 is tested first because it has no cell to pass on,
                // and the seam there is never excused.
                if (row < 1 || !mayShowASeamBelow(column, map.cell(row, column))) {
                    EXPECT_EQ(has(tile, mist::UPPER_LEFT), has(above, mist::LOWER_LEFT));
                }
                EXPECT_EQ(has(tile, mist::UPPER_RIGHT), has(above, mist::LOWER_RIGHT));
                // Each upright joint is compared once, from the tile on its left. The last column
                // has no neighbour in the map to its right.
                if (column < COLUMNS) {
                    const unsigned right = at(row, column + 1);
                    EXPECT_EQ(has(tile, mist::UPPER_RIGHT), has(right, mist::UPPER_LEFT));
                    EXPECT_EQ(has(tile, mist::LOWER_RIGHT), has(right, mist::LOWER_LEFT));
                }
            }
        }
    }
}

// A neighbour beyond the map's left or right side may count as mist or as empty; beyond the loop seam lies none.
enum class Neighbour { MIST, EMPTY, EITHER };

// Checks each tile against its role first, then the mix of roles in each map. Uses of the lenient
// corners and the tiles of the side columns are summed over all maps and judged at the end.
TEST(MistMaps, PlaceEachFrameWhereItsRoleFitsItsNeighboursInTheSheetsMixOfRoles) {
    std::map<int, std::pair<int, int>> cornerUses; // Uses, and uses with both named sides empty.
    int sideTiles = 0, sideInteriors = 0;          // In columns 1 and 7.
    for (const Mist& mist : MISTS) {
        const MapFile map = mistMap(mist.name);
        // Declared inside the loop so that the counts start afresh with each map.
        std::map<Role, int> tiles;
        for (int row = 1; row <= map.height(); ++row) {
            for (int column = 1; column <= COLUMNS; ++column) {
                const int frame = map.cell(row, column);
                if (frame == 0) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << mist.name << " row " << row << " column " << column);
                const auto at = [&](Offset offset) {
                    const int other = row + offset.up;
                    // The column is tested before the row, so a diagonal that leaves the map by
                    // its side and its end at once counts as EITHER.
                    if (column + offset.right < 1 || column + offset.right > COLUMNS) {
                        return Neighbour::EITHER;
                    }
                    const bool inMap = other >= 1 && other <= map.height();
                    return inMap && map.cell(other, column + offset.right) != 0 ? Neighbour::MIST : Neighbour::EMPTY;
                };
                // Only a filled cell gets this far, so the top row may be partly or wholly empty;
                // what mist it has must be one of these corners.
                if (row == map.height()) {
                    EXPECT_THAT(TOP_CORNERS, testing::Contains(frame));
                }
                if (row == 1) {
                    EXPECT_THAT(BOTTOM_CORNERS, testing::Contains(frame));
                }
                const FrameRole& role = roleOf(frame);
                ++tiles[role.role];
                if (column == 1 || column == COLUMNS) {
                    ++sideTiles;
                    sideInteriors += role.role == Role::INTERIOR;
                }
                for (const Offset& side : role.mist) {
                    // EITHER passes here and in the test of the empty sides below, so a neighbour
                    // beyond the map's side can break neither demand.
                    EXPECT_NE(at(side), Neighbour::EMPTY) << "frame " << frame;
                }
                if (role.role == Role::INTERIOR) {
                    // In column 1 or 7 two diagonals lie outside the map and count as EITHER, so
                    // the limit of two cannot be exceeded there.
                    EXPECT_LE(std::ranges::count(DIAGONALS | std::views::transform(at), Neighbour::EMPTY),
                              MOST_EMPTY_DIAGONALS_AROUND_AN_INTERIOR)
                        << "frame " << frame;
                }
                // True as well for a role that names no empty sides, so INTERIOR and OPEN_CORNER
                // frames pass the strict check below.
                const bool facesEmptySpace =
                    std::ranges::none_of(role.empty, [&](const Offset& side) { return at(side) == Neighbour::MIST; });
                // Frames 3, 4, 6, 7, 16 and 19 are tallied here and judged by their share after
                // the last map. A failure at a single tile would forbid the few exceptions they
                // are allowed.
                if (role.role == Role::CORNER && std::ranges::count(CORNERS_THAT_ALWAYS_FACE_EMPTY_SPACE, frame) == 0) {
                    ++cornerUses[frame].first;
                    cornerUses[frame].second += facesEmptySpace;
                } else {
                    EXPECT_TRUE(facesEmptySpace) << "frame " << frame;
                }
            }
        }
        // Shares are of the filled tiles, not of all cells, and are rounded to whole percents. In
        // map 04 three blocks of four tiles make 12 of 835, or 1.4, which counts as 1. A role that
        // a map lacks is read as 0.
        const auto percent = [&](Role role) { return std::lround(100.0 * tiles[role] / map.tiles()); };
        EXPECT_THAT(percent(Role::INTERIOR), between(42, 46)) << mist.name;
        EXPECT_THAT(percent(Role::OPEN_CORNER), between(28, 33)) << mist.name;
        EXPECT_THAT(percent(Role::CORNER), between(19, 23)) << mist.name;
        EXPECT_THAT(percent(Role::SIDE_EDGE), between(3, 5)) << mist.name;
        EXPECT_THAT(percent(Role::BLOCK), between(0, 2)) << mist.name;
    }
    // The banks run out through the map's sides rather than close there.
    EXPECT_THAT(100.0 * sideInteriors / sideTiles, between(45.0, 55.0));
    for (const auto& [frame, uses] : cornerUses) {
        EXPECT_GE(uses.second, LEAST_SHARE_OF_CORNERS_FACING_EMPTY_SPACE * uses.first) << "frame " << frame;
    }
}

TEST(MistMaps, KeepTheirDensityPocketsBlocksAndFrames) {
    for (const Mist& mist : MISTS) {
        SCOPED_TRACE(mist.name);
        const MapFile map = mistMap(mist.name);
        // Must stop the test on a mismatch, because the loops below run to mist.rows and the
        // percentages divide by it.
        ASSERT_EQ(map.height(), mist.rows);
        EXPECT_EQ(map.tiles(), mist.tiles);
        EXPECT_EQ(pocketsOf(map), mist.pockets);
        for (int column = 1; column <= COLUMNS; ++column) {
            // With 50 rows one tile is 2 percent, so the tolerance lets no change through. With
            // 150 rows a tile is 0.67 percent: 58 percent admits 87 tiles alone, while 55 percent
            // admits 82 or 83.
            EXPECT_NEAR(100.0 * map.tilesInColumn(column) / mist.rows, mist.percentFilled[column - 1], 0.5) << column;
        }
        int emptyRows = 0;
        int blocks = 0;
        for (int row = 1; row <= mist.rows; ++row) {
            emptyRows += map.tilesInRow(row) == 0;
            // A block is 58 and 12 side by side in columns 2 and 3, with 53 and 15 right below
            // them. It is counted at its upper row, and `row > 1` keeps the look below inside the
            // map.
            blocks += row > 1 && map.cell(row, 2) == 58 && map.cell(row, 3) == 12 && map.cell(row - 1, 2) == 53 &&
                      map.cell(row - 1, 3) == 15;
        }
        EXPECT_EQ(emptyRows, mist.emptyRows);
        int seamBand = 0;
        // Stops at the first row with mist, so empty rows further in are left to emptyRows.
        for (int row = 1; row <= mist.rows && map.tilesInRow(row) == 0; ++row) {
            ++seamBand;
        }
        for (int row = mist.rows; row >= 1 && map.tilesInRow(row) == 0; --row) {
            ++seamBand;
        }
        EXPECT_EQ(seamBand, mist.seamBand);
        EXPECT_EQ(blocks, mist.blocks);
        const std::vector<int> cells = map.layer().at("data");
        for (const int frame : {58, 12, 53, 15}) {
            // Each block holds each of the four frames once. If a frame occurs more often than
            // there are blocks, a copy of it stands elsewhere.
            EXPECT_EQ(std::ranges::count(cells, frame), blocks) << frame << " outside a block";
        }
        std::vector<int> absent;
        for (const int frame : PLACED_FRAMES) {
            if (std::ranges::count(cells, frame) == 0) {
                absent.push_back(frame);
            }
        }
        EXPECT_EQ(absent, mist.framesAbsent);
    }
}

TEST(MistMaps, LieInBanksThatCrossTheMapAndTaperAtBothEnds) {
    for (const Mist& mist : MISTS) {
        const auto banks = banksOf(mistMap(mist.name));
        EXPECT_EQ(std::ssize(banks), mist.banks) << mist.name;
        int tallest = 0;
        for (const Cells& bank : banks) {
            // The first cell of a bank lies in its lowest row and the last in its highest, because
            // cells sort by row first.
            const int bottom = bank.begin()->first;
            const int top = bank.rbegin()->first;
            SCOPED_TRACE(testing::Message() << mist.name << " rows " << bottom << " to " << top);
            tallest = std::max(tallest, top - bottom + 1);
            EXPECT_GE(top - bottom + 1, 9);
            // Counts by row number alone: a bank may start and end with at most three cells in a
            // row.
            EXPECT_LE(std::ranges::count(bank, bottom, &Cell::first), 3);
            EXPECT_LE(std::ranges::count(bank, top, &Cell::first), 3);
            const auto [leftmost, rightmost] = std::ranges::minmax(bank, {}, &Cell::second);
            // A bank must touch the left side of the map, but on the right it may stop one column
            // short.
            EXPECT_EQ(leftmost.second, 1);
            EXPECT_GE(rightmost.second, COLUMNS - 1);
        }
        EXPECT_EQ(tallest, mist.tallestBank) << mist.name;
    }
}

// The variants that copies of an outline may swap, those of the side columns too, which no copy in the maps needs yet.
TEST(MistMaps, TakeFramesOfOneRoleAndSideForEachOther) {
    // `column` decides which side counts as outward, so one pair of frames can match in column 1
    // and fail in column 7.
    struct Pair {
        int frame, other, column;
        bool standForEachOther;
    };
    // clang-format off
    const Pair PAIRS[] = {
        {4, 19, 3, true}, {7, 17, 3, true}, {3, 18, 3, true}, {6, 16, 3, true}, {8, 38, 4, true}, {21, 20, 4, true},
        {28, 42, 1, true}, {39, 3, 1, true}, {39, 18, 1, true}, {41, 6, 1, true}, {41, 16, 1, true},
        {28, 40, 7, true}, {39, 4, 7, true}, {39, 19, 7, true}, {41, 7, 7, true}, {41, 17, 7, true},
        // Each pair joins alike, yet plays another role.
        {5, 39, 3, false}, {13, 40, 3, false}, {1, 53, 3, false}, {20, 58, 3, false}, {1, 41, 1, false},
        // Open on the side that faces into the map.
        {28, 42, 7, false}, {28, 40, 1, false}, {41, 6, 7, false}, {39, 3, 4, false}, {4, 7, 7, false},
    };
    // clang-format on
    for (const auto& [frame, other, column, expected] : PAIRS) {
        EXPECT_EQ(standForEachOther(frame, other, column), expected) << frame << " and " << other << " in " << column;
        // The answer must not depend on the order, since the test of recurring outlines passes the
        // frames in the order in which it met the copies.
        EXPECT_EQ(standForEachOther(other, frame, column), expected) << other << " and " << frame << " in " << column;
    }
}

// Where one bank's outline recurs, its copies show the same mist: they differ in a few cells only, each by a frame of
// the same role and side.
TEST(MistMaps, RepeatTheirRecurringOutlinesAlmostCellForCell) {
    struct Copy {
        std::string map;
        // The bank's lowest row in its map. Added to a row of the outline, it gives the map row
        // again.
        int bottom;
    };
    std::map<Cells, std::vector<Copy>> copies; // By the outline with its bottom row as row 0.
    for (const Mist& mist : MISTS) {
        if (mist.name.ends_with("Short")) {
            continue; // Cut from a long map, cell for cell.
        }
        for (const Cells& bank : banksOf(mistMap(mist.name))) {
            const int bottom = bank.begin()->first;
            Cells outline;
            for (const auto& [row, column] : bank) {
                // Only rows are shifted: a bank in rows 12 to 20 becomes 0 to 8. Columns stay, so
                // the same shape moved sideways counts as another outline.
                outline.emplace(row - bottom, column);
            }
            copies[outline].push_back({mist.name, bottom});
        }
    }
    int recurring = 0;
    for (const auto& [outline, each] : copies) {
        // Counts outlines, not copies: one that occurs three times adds 1.
        recurring += each.size() > 1;
        const MapFile first = mistMap(each.front().map);
        // Each later copy is compared with the first, not with the others. An outline that occurs
        // once leaves nothing to compare.
        for (const Copy& copy : each | std::views::drop(1)) {
            const MapFile other = mistMap(copy.map);
            SCOPED_TRACE(testing::Message() << "map " << copy.map << " rows from " << copy.bottom << " against map "
                                            << each.front().map << " rows from " << each.front().bottom);
            int differing = 0;
            for (const auto& [row, column] : outline) {
                // Neither cell can be empty, as both banks have this very outline, so
                // standForEachOther is never given frame 0.
                const int frame = first.cell(each.front().bottom + row, column);
                const int variant = other.cell(copy.bottom + row, column);
                differing += frame != variant;
                EXPECT_TRUE(standForEachOther(frame, variant, column))
                    << "frames " << frame << " and " << variant << " in row " << row << " column " << column;
            }
            EXPECT_LE(differing, MOST_CELLS_IN_WHICH_COPIES_DIFFER);
        }
    }
    // Guards the comparison itself. Changing the outline of one copy would take it out of its
    // group, and the loop above would then pass without having compared it.
    EXPECT_EQ(recurring, 5);
}

TEST(MistMaps, ShortMapsAreCutFromTheFirstLongOne) {
    const MapFile whole = mistMap("01");
    const MapFile lowest = mistMap("01Short");
    const MapFile highest = mistMap("02Short");
    for (int row = 1; row <= 50; ++row) {
        // Rows 1 to 50 of 01Short are rows 2 to 51 of 01.
        EXPECT_EQ(lowest.row(row), whole.row(row + 1)) << row;
        // 02Short also comes from 01, not from 02: its rows 3 to 48 are rows 104 to 149 there.
        // Rows 1, 2, 49 and 50 are empty, which makes the seam band of 4 in MISTS.
        EXPECT_EQ(highest.row(row), row < 3 || row > 48 ? std::vector<int>(COLUMNS) : whole.row(row + 101)) << row;
    }
}

} // namespace
} // namespace maps

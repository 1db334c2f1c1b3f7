// Holds the mist maps to their outlines, and their tiles to joins that show no grid.
#include "Maps/between.h"
#include "Support/mapFile.h"

#include <algorithm>
#include <array>
#include <set>

namespace maps {
namespace {

constexpr int COLUMNS = 7;

struct Mist {
    std::string name;
    int rows;
    int tiles;
    int banks;
    int tallestBank;
    int emptyRows;
    int blocks;
    int pockets;
    std::array<int, COLUMNS> percentFilled;
};

// clang-format off
const Mist MISTS[] = {
    // name     rows tiles banks tallest empty blocks pockets  columns
    {"01Short", 50,  196,  3,    18,     5,    0,     7,       {54, 56, 50, 58, 58, 60, 56}},
    {"01",      150, 601,  9,    18,     16,   0,     21,      {58, 55, 50, 58, 58, 61, 60}},
    {"02Short", 50,  210,  3,    18,     4,    0,     6,       {62, 58, 48, 52, 58, 68, 74}},
    {"02",      150, 644,  6,    50,     7,    2,     21,      {77, 81, 73, 69, 56, 44, 30}},
    {"03",      200, 838,  8,    61,     9,    2,     22,      {71, 73, 65, 64, 55, 50, 42}},
    {"04",      200, 835,  8,    56,     5,    3,     22,      {66, 74, 67, 69, 59, 51, 33}},
    {"05",      150, 618,  7,    48,     4,    1,     15,      {69, 71, 64, 65, 55, 51, 37}},
    {"06",      150, 620,  7,    43,     6,    3,     15,      {77, 80, 71, 65, 51, 42, 27}},
    {"07",      150, 622,  6,    49,     9,    2,     19,      {72, 73, 64, 64, 55, 50, 36}},
};
// clang-format on

MapFile mistMap(const std::string& name) {
    return MapFile("SpaceMist/spaceMist" + name + "WideSubstituted");
}

// Which of a tile's vertices lie in the mist. Two tiles join without a seam when they agree on those they share.
struct Vertices {
    bool upperLeft, upperRight, lowerLeft, lowerRight;
};

Vertices verticesOf(int frame) {
    // clang-format off
    switch (frame) {
    case 0:                   return {0, 0, 0, 0};
    case 1: case 53:          return {1, 1, 1, 0};
    case 2:                   return {1, 1, 0, 1};
    case 5:                   return {0, 1, 1, 1};
    case 13: case 58:         return {1, 0, 1, 1};
    case 3: case 18:          return {0, 0, 0, 1};
    case 4: case 12: case 19: return {0, 0, 1, 0};
    case 6: case 16:          return {0, 1, 0, 0};
    case 7: case 15: case 17: return {1, 0, 0, 0};
    case 39:                  return {0, 0, 1, 1};
    case 40:                  return {1, 0, 1, 0};
    case 41:                  return {1, 1, 0, 0};
    case 42:                  return {0, 1, 0, 1};
    }
    // clang-format on
    EXPECT_THAT(frame, testing::AnyOf(8, between(20, 38))) << "the mist sheet has no such frame";
    return {1, 1, 1, 1};
}

using Cell = std::pair<int, int>; // Row and column.
using Cells = std::set<Cell>;

std::array<Cell, 4> sidesOf(const Cell& cell) {
    const auto [row, column] = cell;
    return {{{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}}};
}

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

void takeBank(Cell cell, Cells& left, Cells& bank) {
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
        takeBank(*left.begin(), left, banks.emplace_back());
    }
    return banks;
}

int pocketsOf(const MapFile& map) {
    const Cells mist = cellsOf(map, true);
    const auto closed = [&](const Cell& side) {
        return side.second < 1 || side.second > COLUMNS || mist.contains(side);
    };
    return std::ranges::count_if(cellsOf(map, false),
                                 [&](const Cell& cell) { return std::ranges::all_of(sidesOf(cell), closed); });
}

TEST(MistMaps, JoinWithoutASeamAndEndTheirBanksAtTheLoop) {
    for (const Mist& mist : MISTS) {
        const MapFile map = mistMap(mist.name);
        const auto at = [&](int row, int column) {
            return verticesOf(row < 1 || row > map.height() ? 0 : map.cell(row, column));
        };
        for (int row = 0; row <= map.height(); ++row) {
            for (int column = 1; column <= COLUMNS; ++column) {
                SCOPED_TRACE(testing::Message() << mist.name << " row " << row << " column " << column);
                const Vertices tile = at(row, column);
                const Vertices above = at(row + 1, column);
                EXPECT_TRUE(tile.upperLeft == above.lowerLeft && tile.upperRight == above.lowerRight);
                if (column < COLUMNS) {
                    const Vertices right = at(row, column + 1);
                    EXPECT_TRUE(tile.upperRight == right.upperLeft && tile.lowerRight == right.lowerLeft);
                }
            }
        }
    }
}

TEST(MistMaps, KeepTheirDensityPocketsAndBlocks) {
    for (const Mist& mist : MISTS) {
        SCOPED_TRACE(mist.name);
        const MapFile map = mistMap(mist.name);
        ASSERT_EQ(map.height(), mist.rows);
        EXPECT_EQ(map.tiles(), mist.tiles);
        EXPECT_EQ(pocketsOf(map), mist.pockets);
        for (int column = 1; column <= COLUMNS; ++column) {
            EXPECT_NEAR(100.0 * map.tilesInColumn(column) / mist.rows, mist.percentFilled[column - 1], 0.5) << column;
        }
        int emptyRows = 0;
        int blocks = 0;
        for (int row = 1; row <= mist.rows; ++row) {
            emptyRows += map.tilesInRow(row) == 0;
            blocks += row > 1 && map.cell(row, 2) == 58 && map.cell(row, 3) == 12 && map.cell(row - 1, 2) == 53 &&
                      map.cell(row - 1, 3) == 15;
        }
        EXPECT_EQ(emptyRows, mist.emptyRows);
        EXPECT_EQ(blocks, mist.blocks);
        const std::vector<int> cells = map.layer().at("data");
        for (const int frame : {58, 12, 53, 15}) {
            EXPECT_EQ(std::ranges::count(cells, frame), blocks) << frame << " outside a block";
        }
    }
}

TEST(MistMaps, LieInBanksThatCrossTheMapAndTaperAtBothEnds) {
    for (const Mist& mist : MISTS) {
        const auto banks = banksOf(mistMap(mist.name));
        EXPECT_EQ(std::ssize(banks), mist.banks) << mist.name;
        int tallest = 0;
        for (const Cells& bank : banks) {
            const int bottom = bank.begin()->first;
            const int top = bank.rbegin()->first;
            SCOPED_TRACE(testing::Message() << mist.name << " rows " << bottom << " to " << top);
            tallest = std::max(tallest, top - bottom + 1);
            EXPECT_GE(top - bottom + 1, 9);
            EXPECT_LE(std::ranges::count(bank, bottom, &Cell::first), 3);
            EXPECT_LE(std::ranges::count(bank, top, &Cell::first), 3);
            const auto [leftmost, rightmost] = std::ranges::minmax(bank, {}, &Cell::second);
            EXPECT_EQ(leftmost.second, 1);
            EXPECT_GE(rightmost.second, COLUMNS - 1);
        }
        EXPECT_EQ(tallest, mist.tallestBank) << mist.name;
    }
}

TEST(MistMaps, ShortMapsAreCutFromTheFirstLongOne) {
    const MapFile whole = mistMap("01");
    const MapFile lowest = mistMap("01Short");
    const MapFile highest = mistMap("02Short");
    for (int row = 1; row <= 50; ++row) {
        EXPECT_EQ(lowest.row(row), whole.row(row + 1)) << row;
        EXPECT_EQ(highest.row(row), row < 3 || row > 48 ? std::vector<int>(COLUMNS) : whole.row(row + 101)) << row;
    }
}

} // namespace
} // namespace maps

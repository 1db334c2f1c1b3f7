// Keeps the mist maps in step with their sources.
#include "MistSubstitution/mistSubstitution.h"
#include "MistSubstitution/mapText.h"
#include "Support/mapFile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace maps {
namespace {

using Json = nlohmann::ordered_json;

// A file that cannot be opened gives an empty text, which the JSON parser then refuses in
// source().
std::string textOf(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(mapPath(name)).rdbuf();
    return text.str();
}

// The ordered JSON type keeps the keys as the file has them, where the ordinary one would sort
// them.
Json source(const std::string& name) {
    return Json::parse(textOf("SpaceMist/Wide/spaceMist" + name));
}

TEST(MistSubstitution, MakesTheNineMistMapsByteForByte) {
    for (const std::string name :
         {"01Short", "02Short", "01Wide", "02Wide", "03Wide", "04Wide", "05Wide", "06wide", "07Wide"}) {
        // A Short map keeps its whole name and a long one only its number: "01Short" leads to
        // "spaceMist01ShortWideSubstituted", "06wide" to "spaceMist06WideSubstituted".
        const std::string stem = name.ends_with("Short") ? name : name.substr(0, 2);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both maps in full.
        EXPECT_TRUE(mist::mapText(mist::substitute(source(name))) ==
                    textOf("SpaceMist/spaceMist" + stem + "WideSubstituted"))
            << name << " and its mist map differ: run substituteMist";
    }
}

struct Source {
    std::string name;
    int rows;
    std::string layerName;
    double opacity;
    int cells; // Blank tiles count as cells here.
    // Has to be in ascending order, because the test compares it with the sorted output of
    // set_difference.
    std::vector<int> tilesAbsent;
    int blankTiles;
    // How often the tiles 59 and 20 stand directly above 64 and 16 in columns 2 and 3.
    int blocks;
    int flipped;
    // Rows count from 1.
    int firstRow, lastRow;
    // Counts the empty rows at both ends as well as those between. For 01Short, rows 1, 2 and 50
    // lie outside 3 to 49, so two of its five are gaps within.
    int emptyRows;
};

// clang-format off
const Source SOURCES[] = {
    // name     rows layer           opacity cells tiles absent                           blank blocks flipped rows     empty
    {"01Short", 50,  "Tile Layer 1", 1,      197,  {16, 20, 22, 37, 42, 44, 47, 59, 64}, 1,    0,     0,      3,  49,  5},
    {"01Wide",  150, "Tile Layer 1", 1,      604,  {16, 20, 22, 37, 42, 44, 59, 64},     3,    0,     0,      4,  149, 16},
    {"02Short", 50,  "Tile Layer 1", 1,      211,  {16, 20, 22, 27, 37, 42, 44, 59, 64}, 1,    0,     0,      3,  48,  4},
    {"02Wide",  150, "auto",         0.97,   647,  {40, 43},                             3,    2,     0,      1,  149, 7},
    {"03Wide",  200, "spaceMist",    1,      842,  {},                                   4,    2,     0,      2,  200, 9},
    {"04Wide",  200, "spaceMist",    1,      835,  {12},                                 0,    3,     0,      1,  200, 5},
    {"05Wide",  150, "spaceMist",    1,      620,  {42},                                 2,    1,     0,      1,  149, 4},
    {"06wide",  150, "spaceMist",    1,      622,  {42},                                 2,    3,     0,      1,  150, 6},
    {"07Wide",  150, "spaceMist",    1,      708,  {42},                                 86,   2,     0,      4,  148, 7},
    {"08Wide",  150, "spaceMist",    1,      602,  {16, 20, 37, 42, 59, 64},             2,    0,     50,     1,  150, 13},
};
// The forty-six tiles that the maps use.
const std::set<int> TILES{1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27,
                          28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 59, 64};
// clang-format on

constexpr int BLANK_TILE = 12;
// The editor's flip flags, in the stored number's top bits; only the vertical one is ever used.
constexpr int FLIP_FLAGS = static_cast<int>(0xF0000000);
constexpr int VERTICAL_FLIP = 0x40000000;

// Two source tiles often stand for one frame, so a tile can creep into a map that never had it while its mist map
// stays the same; the figures of each source map hold it to its own tiles.
TEST(MistSubstitution, SourceMapsKeepTheirLayersTilesAndRows) {
    for (const Source& each : SOURCES) {
        SCOPED_TRACE(each.name);
        const MapFile map("SpaceMist/Wide/spaceMist" + each.name);
        // Stops the test on a wrong height, as the loops below run to the expected number of rows.
        ASSERT_EQ(map.height(), each.rows);
        EXPECT_EQ(map.layer().at("name"), each.layerName);
        EXPECT_EQ(map.layer().at("opacity"), each.opacity);
        // Takes the flags off the stored number, so a vertically flipped tile 16, stored as
        // 0x40000010, counts as tile 16.
        const auto at = [&](int row, int column) { return map.cell(row, column) & ~FLIP_FLAGS; };
        std::set<int> tiles;
        std::vector<int> occupiedRows;
        int blanks = 0, blocks = 0, flipped = 0, verticallyFlipped = 0;
        for (int row = 1; row <= each.rows; ++row) {
            for (int column = 1; column <= map.width(); ++column) {
                if (const int tile = at(row, column); tile != 0) {
                    tiles.insert(tile);
                    blanks += tile == BLANK_TILE;
                }
                const int flags = map.cell(row, column) & FLIP_FLAGS;
                flipped += flags != 0;
                // Compares all the flag bits at once. A cell flipped vertically and in some other
                // way raises only the count above, and the two then cannot both equal the expected
                // figure.
                verticallyFlipped += flags == VERTICAL_FLIP;
            }
            if (map.tilesInRow(row) > 0) {
                occupiedRows.push_back(row);
            }
            // The test for row > 1 comes first so that the row above the first is not read. A
            // block is counted once, at its lower row.
            blocks += row > 1 && at(row, 2) == 64 && at(row, 3) == 16 && at(row - 1, 2) == 59 && at(row - 1, 3) == 20;
        }
        EXPECT_EQ(map.tiles(), each.cells);
        EXPECT_EQ(blanks, each.blankTiles);
        EXPECT_EQ(blocks, each.blocks);
        EXPECT_EQ(flipped, each.flipped);
        EXPECT_EQ(verticallyFlipped, each.flipped);
        // An empty list has no front or back to read.
        ASSERT_FALSE(occupiedRows.empty());
        EXPECT_EQ(occupiedRows.front(), each.firstRow);
        EXPECT_EQ(occupiedRows.back(), each.lastRow);
        EXPECT_EQ(each.rows - std::ssize(occupiedRows), each.emptyRows);
        std::vector<int> absent;
        // Needs both sides sorted, which sets are. A map that lacks only tile 12 gives {12}.
        std::ranges::set_difference(TILES, tiles, std::back_inserter(absent));
        EXPECT_EQ(absent, each.tilesAbsent);
        // The difference above shows only missing tiles; a tile from outside the list, such as 10,
        // is caught here.
        EXPECT_TRUE(std::ranges::includes(TILES, tiles));
    }
}

// Tiles that give one frame could let a Short source drift from its long one while the mist maps still agree.
TEST(MistSubstitution, ShortSourceMapsAreCutFromTheFirstLongOne) {
    const MapFile whole("SpaceMist/Wide/spaceMist01Wide");
    const MapFile lowest("SpaceMist/Wide/spaceMist01Short");
    const MapFile highest("SpaceMist/Wide/spaceMist02Short");
    // Row 1 of the lowest map is row 2 of the long one, and row 3 of the highest is row 104. The
    // highest map's first two and last two rows must be seven empty cells; they are not looked up,
    // since row 50 would ask for row 151 of 150.
    for (int row = 1; row <= 50; ++row) {
        EXPECT_EQ(lowest.row(row), whole.row(row + 1)) << row;
        EXPECT_EQ(highest.row(row), row < 3 || row > 48 ? std::vector<int>(7) : whole.row(row + 101)) << row;
    }
}

TEST(MistSubstitution, RefusesWhatItCannotTurnAndSaysWhere) {
    // Returns the message of the refusal. A map that goes through gives "accepted", which holds
    // none of the expected words and so fails the match.
    const auto refusal = [](const Json& map) -> std::string {
        try {
            mist::substitute(map);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "accepted";
    };
    EXPECT_THAT(refusal(source("08Wide")), testing::HasSubstr("flipped"));
    // A map that has already been substituted must not go through a second time.
    EXPECT_THAT(refusal(mist::substitute(source("01Short"))), testing::HasSubstr("spaceMistWhite"));

    Json map = source("01Short");
    Json& cells = map["layers"][0]["data"];
    // Row 2, column 3 of a map seven cells wide, both counted from 0; the message names the column
    // first. Tile 10 is not among those that the maps use.
    cells[2 * 7 + 3] = 10;
    EXPECT_THAT(refusal(map), testing::HasSubstr("at 3, 2"));
    // Leaves one number too few, with tile 10 still among them, so the size has to be refused
    // before the tiles are looked at.
    cells.erase(0);
    EXPECT_THAT(refusal(map), testing::HasSubstr("width and height"));
    // Puts a string where the array of numbers was.
    cells = "base64";
    EXPECT_THAT(refusal(map), testing::HasSubstr("CSV"));
}

} // namespace
} // namespace maps

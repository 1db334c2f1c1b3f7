// Keeps the mist maps in step with their sources.
#include "MistSubstitution/mistSubstitution.h"
#include "MistSubstitution/mapText.h"
#include "Support/mapFile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace maps {
namespace {

using Json = nlohmann::ordered_json;

std::string textOf(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(mapPath(name)).rdbuf();
    return text.str();
}

Json source(const std::string& name) {
    return Json::parse(textOf("SpaceMist/Wide/spaceMist" + name));
}

TEST(MistSubstitution, MakesTheNineMistMapsByteForByte) {
    for (const std::string name :
         {"01Short", "02Short", "01Wide", "02Wide", "03Wide", "04Wide", "05Wide", "06wide", "07Wide"}) {
        const std::string stem = name.ends_with("Short") ? name : name.substr(0, 2);
        EXPECT_TRUE(mist::mapText(mist::substitute(source(name))) ==
                    textOf("SpaceMist/spaceMist" + stem + "WideSubstituted"))
            << name << " and its mist map differ: run substituteMist";
    }
}

// Two source tiles often stand for one frame, so a tile can creep into a map that never had it while its mist map
// stays the same. Each source map keeps to its own tiles of the forty-six that the maps use.
TEST(MistSubstitution, EachSourceMapUsesItsOwnTiles) {
    struct Source {
        std::string name;
        std::vector<int> tilesAbsent;
    };
    const Source sources[] = {
        {"01Short", {16, 20, 22, 37, 42, 44, 59, 64}}, // Tile 47 gives its mist map's frame 41.
        {"01Wide", {16, 20, 22, 37, 42, 44, 59, 64}},
        {"02Short", {16, 20, 22, 27, 37, 42, 44, 59, 64}},
        {"02Wide", {40, 43}},
        {"03Wide", {}},
        {"04Wide", {12}},
        {"05Wide", {42}},
        {"06wide", {42}},
        {"07Wide", {42}},
        {"08Wide", {16, 20, 37, 42, 59, 64}},
    };
    // clang-format off
    const std::set<int> used{1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27,
                             28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 59, 64};
    // clang-format on
    constexpr std::uint32_t FLIP_FLAGS = 0xF0000000;
    for (const Source& each : sources) {
        const Json map = source(each.name);
        std::set<int> tiles;
        for (const std::uint32_t stored : map["layers"][0]["data"]) {
            if (stored != 0) {
                tiles.insert(static_cast<int>(stored & ~FLIP_FLAGS));
            }
        }
        std::vector<int> absent;
        std::ranges::set_difference(used, tiles, std::back_inserter(absent));
        EXPECT_EQ(absent, each.tilesAbsent) << each.name;
        EXPECT_TRUE(std::ranges::includes(used, tiles)) << each.name;
    }
}

TEST(MistSubstitution, RefusesWhatItCannotTurnAndSaysWhere) {
    const auto refusal = [](const Json& map) -> std::string {
        try {
            mist::substitute(map);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "accepted";
    };
    EXPECT_THAT(refusal(source("08Wide")), testing::HasSubstr("flipped"));
    EXPECT_THAT(refusal(mist::substitute(source("01Short"))), testing::HasSubstr("spaceMistWhite"));

    Json map = source("01Short");
    Json& cells = map["layers"][0]["data"];
    cells[2 * 7 + 3] = 10;
    EXPECT_THAT(refusal(map), testing::HasSubstr("at 3, 2"));
    cells.erase(0);
    EXPECT_THAT(refusal(map), testing::HasSubstr("width and height"));
    cells = "base64";
    EXPECT_THAT(refusal(map), testing::HasSubstr("CSV"));
}

} // namespace
} // namespace maps

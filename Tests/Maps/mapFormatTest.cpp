// Holds every formation map to what the reader takes for granted.
#include "Maps/between.h"
#include "Support/mapFile.h"

#include <regex>

namespace maps {
namespace {

// `names` is a pattern for the whole name of a map, and `maps` is how many must match it. A null
// `objectNames` also selects which of the two layer checks is run.
struct Folder {
    const char* names;
    int maps;
    int width;
    int tileSize;
    const char* layerNames;
    const char* objectNames; // Null for a tile layer.
};

// clang-format off
constexpr Folder FOLDERS[] = {
    // names                                 maps width tile  layer               objects
    {"Enemies/Normal/stage\\d\\d",           19,  5,    64,   "enemies",          "[a-z]+"},
    {"Enemies/Extreme/stage\\d\\d",          18,  5,    64,   "enemies",          "[a-z]+"},
    {"Planets/planets(\\d\\d|Boss\\d)a?",    30,  5,    128,  "planets",          "\\w+_(300|600|1000)"},
    {"Stars/stars\\w+",                      11,  7,    64,   "auto",             nullptr},
    {"SpaceMist/\\w+WideSubstituted",        9,   7,    64,   "auto",             nullptr},
    {"SpaceMist/Wide/\\w+",                  10,  7,    64,   "auto|spaceMist|Tile Layer 1", nullptr},
    {"\\w+Planet/\\w+Planet",                3,   5,    64,   "auto",             nullptr},
    {"\\w+Planet/\\w+PlanetAnimations",      3,   5,    64,   "planetAnimations",
     "(fire|water)Sparkle(Straight|Curve|Big|Spot)|cloud(Black|White)[123]"},
};
// clang-format on

constexpr int VERTICAL_FLIP = 1 << 30;
// For this map the flip bit is masked off before its cells are checked; in the others a flipped
// tile fails.
constexpr auto ONLY_MAP_WITH_FLIPPED_TILES = "SpaceMist/Wide/spaceMist08Wide";

// Columns times rows, in whole numbers. An image 264 wide with tiles of 64 and a spacing of 2 has
// 264 / 66 = 4 columns, so the spacing after the last tile counts as part of the image.
int framesOf(const nlohmann::json& tileset) {
    const auto size = [&](const char* key) { return tileset.at(key).get<int>(); };
    return size("imagewidth") / (size("tilewidth") + size("spacing")) *
           (size("imageheight") / (size("tileheight") + size("spacing")));
}

// `allowedFlags` holds the bits that a cell may carry besides its frame number. Any other flag
// stays in the number and pushes it out of range.
void checkTileLayer(const MapFile& map, int allowedFlags) {
    const auto& layer = map.layer();
    const auto& tilesets = map.json().at("tilesets");
    ASSERT_EQ(layer.at("type"), "tilelayer");
    // A layer that names no encoding is taken as csv.
    EXPECT_EQ(layer.value("encoding", "csv"), "csv");
    EXPECT_EQ(layer.at("width"), map.width());
    EXPECT_EQ(layer.at("height"), map.height());
    // With one tileset that starts at 1, a cell's number is its frame, and 0 is an empty cell. The
    // range below rests on this.
    ASSERT_EQ(tilesets.size(), 1u);
    EXPECT_EQ(tilesets[0].at("firstgid"), 1);
    ASSERT_EQ(std::ssize(layer.at("data")), map.width() * map.height());
    EXPECT_GT(map.tiles(), 0);
    const auto emptyOrAFrame = between(0, framesOf(tilesets[0]));
    for (const int cell : layer.at("data")) {
        EXPECT_THAT(cell & ~allowedFlags, emptyOrAFrame);
    }
}

// Positions must be whole multiples of the folder's tile size: with tiles of 128, an x of 256
// passes and 200 does not.
void checkObjectLayer(const MapFile& map, const Folder& folder) {
    ASSERT_EQ(map.layer().at("type"), "objectgroup");
    for (const auto& object : map.layer().at("objects")) {
        EXPECT_EQ(object.at("x").get<int>() % folder.tileSize, 0) << object;
        EXPECT_EQ(object.at("y").get<int>() % folder.tileSize, 0) << object;
    }
    const auto& lastTileset = map.json().at("tilesets").back();
    // The last tileset is taken to hold the highest pictures: if it starts at 10 and has 4 frames,
    // the last picture is 13.
    const int lastPicture = lastTileset.at("firstgid").get<int>() + framesOf(lastTileset) - 1;
    const std::regex vocabulary(folder.objectNames);
    // Reading the objects throws on a property that is not a text.
    const auto objects = map.objects();
    EXPECT_FALSE(objects.empty());
    for (const MapObject& object : objects) {
        EXPECT_TRUE(std::regex_match(object.name, vocabulary)) << object.name;
        EXPECT_THAT(object.row, between(1, map.height())) << object.name;
        // Starts at 1, so an object without a picture fails, unlike an empty cell in a tile layer.
        EXPECT_THAT(object.gid, between(1, lastPicture)) << object.name;
    }
}

TEST(MapFormat, EveryMapKeepsTheInvariantsOfItsFolder) {
    // Holds the names not yet claimed by a folder and shrinks with each round below.
    auto unchecked = mapNames();
    for (const Folder& folder : FOLDERS) {
        const std::regex names(folder.names);
        // Used both to choose the maps and to strike them off, so that those checked are exactly
        // those counted. The whole name must match, which keeps the PlanetAnimations maps out of
        // the row before theirs.
        const auto inFolder = [&](const std::string& name) { return std::regex_match(name, names); };
        for (const std::string& name : unchecked) {
            if (!inFolder(name)) {
                continue;
            }
            SCOPED_TRACE(name);
            const MapFile map(name);
            EXPECT_EQ(map.json().at("orientation"), "orthogonal");
            EXPECT_EQ(map.width(), folder.width);
            EXPECT_EQ(map.json().at("tilewidth"), folder.tileSize);
            EXPECT_EQ(map.json().at("tileheight"), folder.tileSize);
            EXPECT_THAT(map.layer().at("name").get<std::string>(), testing::MatchesRegex(folder.layerNames));
            if (folder.objectNames) {
                checkObjectLayer(map, folder);
            } else {
                checkTileLayer(map, name == ONLY_MAP_WITH_FLIPPED_TILES ? VERTICAL_FLIP : 0);
            }
        }
        // Has to follow the loop, which is still walking through `unchecked`. The number struck
        // off must equal the table's, so a map that is added or lost fails here even if the rest
        // are in order.
        EXPECT_EQ(std::erase_if(unchecked, inFolder), std::size_t(folder.maps)) << folder.names;
    }
    // Whatever is left belongs to no folder in the table and was never checked.
    EXPECT_THAT(unchecked, testing::IsEmpty());
}

} // namespace
} // namespace maps

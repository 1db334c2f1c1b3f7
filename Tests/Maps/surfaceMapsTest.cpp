// Holds the three planet surfaces to their joins, and their sparkles to the channels beneath them.
#include "Maps/between.h"
#include "Support/mapFile.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace maps {
namespace {

using testing::ElementsAre;

// Cells of a map count their columns from 1 to this, while objects count theirs from 0.
constexpr int COLUMNS = 5;

// `bottom` and `top` are the rows of the two coasts and belong to the ground; `rows` is the height
// of the whole map. `plainFrame` fills the row next to each coast.
struct Theme {
    std::string name;
    int rows;
    int bottom;
    int top;
    int plainFrame;
    std::size_t animations;
};

// clang-format off
const Theme THEMES[] = {
    // name                     rows  ground    plain  animations
    {"FirePlanet/firePlanet",   305,  15, 124,  1,     447},
    {"IcePlanet/icePlanet",     305,  30, 113,  1,     408},
    {"WaterPlanet/waterPlanet", 310,  10, 65,   2,     227},
};

// The join groups of frames 1 to 40 as left, right, top and bottom. A, C and P are plain ground, B and Q a narrow
// channel, D, E and R a wide one; "-" fits only the map's side.
constexpr std::string_view EDGES[] = {
    "AAPP", "CCPP", "AAQQ", "BBPP", "AEPR", "EAPP", "ADRP", "DAPP",
    "ABPQ", "BAPQ", "ABQP", "BAQP", "CDPP", "DCPR", "CEPP", "ECRP",
    "ABQQ", "BBPQ", "BAQQ", "BBQP", "ACRR", "EEPP", "DDPP", "CAPP",
    "BAQQ", "BBQP", "ABQQ", "BBPQ", "CBPP", "DDPQ", "BCRR", "EEQP",
    "ABPP", "AAPQ", "BAPP", "AAQP", "B-RR", "----", "C-PP", "D-PQ",
};
// clang-format on

enum Edge { LEFT, RIGHT, TOP, BOTTOM };

// Looks up the joins of a ground tile: frame 3 gives EDGES[2], "AAQQ". An empty cell or a coast
// tile, such as frame 49 or 57, throws, so callers stay strictly between the two coast rows.
std::string_view edgesAt(const MapFile& map, int row, int column) {
    const int frame = map.cell(row, column);
    if (frame < 1 || frame > std::ssize(EDGES)) {
        throw std::runtime_error("Row " + std::to_string(row) + " holds a frame that is not ground");
    }
    return EDGES[frame - 1];
}

// The edges that a channel crosses, as their initials.
std::string channelsOf(std::string_view edges) {
    // "ABPQ" gives "RB": A and P are plain, while B on the right and Q at the bottom are channels.
    // The letters come in the order L, R, T, B, which reachOf's pairs follow too, since one is
    // sought in the other as a substring.
    std::string channels;
    for (const Edge edge : {LEFT, RIGHT, TOP, BOTTOM}) {
        if (std::string_view("BQDER").find(edges[edge]) != std::string_view::npos) {
            channels += "LRTB"[edge];
        }
    }
    return channels;
}

// The edges that a sparkle runs to; none for those that only glint at the centre.
std::string_view reachOf(const MapObject& sparkle) {
    constexpr std::string_view STRAIGHTS[] = {"TB", "LR", "TB", "LR"};
    constexpr std::string_view CURVES[] = {"RB", "RT", "LT", "LB"};
    const int angle = sparkle.has("rotation") ? sparkle.number("rotation") : 0;
    EXPECT_THAT(angle, testing::AnyOf(0, 90, 180, 270));
    // The remainder keeps the index inside the four entries even after the check above has failed,
    // as EXPECT_THAT does not stop the function: -90 becomes 3.
    const unsigned quarterTurns = unsigned(angle / 90) % 4;
    if (sparkle.name.ends_with("Straight")) {
        return STRAIGHTS[quarterTurns];
    }
    return sparkle.name.ends_with("Curve") ? CURVES[quarterTurns] : "";
}

TEST(SurfaceMaps, AreOneBlockOfGroundBetweenTwoCoasts) {
    for (const Theme& theme : THEMES) {
        SCOPED_TRACE(theme.name);
        const MapFile map(theme.name);
        ASSERT_EQ(map.height(), theme.rows);
        // With both coast rows counted, FirePlanet has (124 - 15 + 1) * 5 = 550 tiles; a hole in
        // the ground or a stray tile beside it changes the count.
        EXPECT_EQ(map.tiles(), (theme.top - theme.bottom + 1) * COLUMNS);
        EXPECT_THAT(map.row(theme.bottom), ElementsAre(57, 58, 59, 60, 61));
        EXPECT_THAT(map.row(theme.top), ElementsAre(49, 50, 51, 52, 53));
        EXPECT_THAT(map.row(theme.bottom + 1), testing::Each(theme.plainFrame));
        EXPECT_THAT(map.row(theme.top - 1), testing::Each(theme.plainFrame));
        std::set<std::vector<std::vector<int>>> runs;
        // No run of three rows may come twice, though one or two rows may; the set refuses a run
        // that it already holds. The last run ends with the top coast.
        for (int row = theme.bottom; row + 2 <= theme.top; ++row) {
            EXPECT_TRUE(runs.insert({map.row(row), map.row(row + 1), map.row(row + 2)}).second) << row << " recurs";
        }
    }
}

TEST(SurfaceMaps, JoinEveryTileToItsNeighbours) {
    for (const Theme& theme : THEMES) {
        const MapFile map(theme.name);
        // Stops two rows below the top coast, because the tile above is read as well and edgesAt
        // refuses a coast tile. The row left out is the plain one that the test above checks.
        for (int row = theme.bottom + 1; row < theme.top - 1; ++row) {
            for (int column = 1; column <= COLUMNS; ++column) {
                SCOPED_TRACE(testing::Message() << theme.name << " row " << row << " column " << column);
                const std::string_view edges = edgesAt(map, row, column);
                EXPECT_EQ(edges[TOP], edgesAt(map, row + 1, column)[BOTTOM]);
                if (column < COLUMNS) {
                    EXPECT_EQ(edges[RIGHT], edgesAt(map, row, column + 1)[LEFT]);
                }
            }
        }
    }
}

TEST(SurfaceMaps, SparklesFollowTheChannelsAndCloudsDrift) {
    for (const Theme& theme : THEMES) {
        const MapFile ground(theme.name);
        const MapFile animations(theme.name + "Animations");
        EXPECT_EQ(animations.height(), ground.height());
        EXPECT_EQ(animations.json().at("tilesets"), ground.json().at("tilesets"));
        EXPECT_EQ(animations.objects().size(), theme.animations);
        for (const MapObject& object : animations.objects()) {
            SCOPED_TRACE(testing::Message() << theme.name << ' ' << object.name << " row " << object.row);
            // Ends the test here, since edgesAt would have no ground to look up for a sparkle
            // outside these rows.
            ASSERT_THAT(object.row, between(theme.bottom + 1, theme.top - 1));
            ASSERT_THAT(object.column, between(0, COLUMNS - 1));
            if (object.name.starts_with("cloud")) {
                EXPECT_GT(object.number("horizontalSpeed"), 0);
            } else {
                // A sparkle that reaches no edge gives an empty string, which any string contains,
                // so it may stand on any ground tile. The 1 added turns the object's column into
                // the cell's.
                EXPECT_THAT(channelsOf(edgesAt(ground, object.row, object.column + 1)),
                            testing::HasSubstr(std::string(reachOf(object))));
            }
        }
    }
}

} // namespace
} // namespace maps

// Holds the planet maps to the rules by which the pictures in one cell make a planet.
#include "Maps/between.h"
#include "Support/mapFile.h"

#include <algorithm>
#include <array>
#include <set>

namespace maps {
namespace {

using testing::MatchesRegex;

// Checks each planet map listed in SCENES, first as a whole and then planet by planet. A planet is
// the set of pictures that share a row, and planetsByRow gathers them while leaving out the
// pictures marked with xPixels, which are parked off screen and have a test of their own. What a
// picture is and how large it is are read from its name, by roleOf from the start and by
// sizeClassOf from the end. The stacking test finds the one body of each planet and measures the
// other pictures against it.
struct Scene {
    std::string name;
    int rows;
    // Includes the three parked pictures: of the 6 objects in Boss3, 3 are parked and 3 make its
    // one planet.
    std::size_t objects;
    // Counts planets, not pictures, in the order of SIZE_CLASSES. In 01 the 1 + 5 + 2 = 8 planets
    // are made of 29 - 3 = 26 pictures.
    std::array<int, 3> largeMediumSmall;
    // Parked pictures do not count here, although they lie in rows 1 to 3.
    int lowestRow;
    int highestRow;
    // The distinct rotations of all shadows in the map. How many shadows share an angle is not
    // recorded.
    std::set<int> shadowAngles;

    MapFile map() const { return MapFile("Planets/planets" + name); }
};

// clang-format off
const Scene SCENES[] = {
    // name    rows objects planets     in rows   shadows
    {"01",     100, 29,     {1, 5, 2},  11, 76,   {0, 10, 25, 30}},
    {"01a",    100, 15,     {0, 0, 4},  28, 65,   {10}},
    {"02",     100, 19,     {0, 2, 2},  12, 77,   {10, 190}},
    {"02a",    100, 17,     {0, 0, 5},  13, 62,   {10}},
    {"03",     100, 18,     {1, 3, 1},  11, 67,   {10}},
    {"03a",    100, 19,     {0, 1, 4},  11, 56,   {10}},
    {"04",     120, 21,     {1, 4, 1},  15, 99,   {63, 190}},
    {"04a",    120, 19,     {1, 0, 4},  18, 85,   {63}},
    {"05",     120, 104,    {1, 5, 25}, 11, 99,   {78}},
    {"05a",    120, 105,    {0, 2, 30}, 12, 98,   {78}},
    {"06",     140, 14,     {2, 1, 0},  18, 116,  {10, 146}},
    {"06a",    140, 15,     {1, 2, 0},  31, 82,   {10, 146}},
    {"07",     140, 23,     {1, 3, 1},  15, 119,  {54}},
    {"07a",    140, 23,     {1, 0, 5},  15, 102,  {54, 220}},
    {"08",     130, 22,     {1, 4, 1},  17, 126,  {112}},
    {"08a",    130, 20,     {0, 3, 2},  12, 100,  {112}},
    {"09",     130, 25,     {0, 5, 1},  18, 111,  {96}},
    {"09a",    130, 23,     {0, 2, 4},  19, 106,  {96}},
    {"10",     160, 35,     {2, 6, 1},  13, 138,  {121}},
    {"10a",    160, 27,     {0, 8, 1},  17, 117,  {121}},
    {"11",     170, 35,     {3, 4, 2},  19, 155,  {160}},
    {"11a",    170, 26,     {0, 7, 0},  13, 128,  {160}},
    {"12",     180, 35,     {2, 5, 2},  16, 158,  {135}},
    {"12a",    180, 21,     {1, 3, 2},  16, 96,   {135}},
    {"Boss1",  100, 9,      {2, 0, 0},  11, 17,   {190}},
    {"Boss1a", 100, 7,      {0, 1, 0},  12, 12,   {190}},
    {"Boss2",  100, 10,     {2, 0, 0},  13, 27,   {220}},
    {"Boss2a", 100, 7,      {0, 1, 0},  19, 19,   {220}},
    {"Boss3",  100, 6,      {1, 0, 0},  12, 12,   {120}},
    {"Boss3a", 100, 6,      {0, 1, 0},  18, 18,   {120}},
};
// clang-format on

// The planets, by map and row, that bend the usual order or proportions of a stack for an effect of their own.
const std::set<std::pair<std::string, int>> FREELY_STACKED = {{"01", 39},  {"02a", 13}, {"04a", 66}, {"06", 116},
                                                              {"06a", 46}, {"07", 66},  {"09a", 35}, {"10a", 36}};

// The order must match largeMediumSmall, as the test walks both with one index. The underscore
// belongs to the class because sizeClassOf keeps it.
constexpr std::array SIZE_CLASSES = {"_1000", "_600", "_300"};

enum class Role { halo, body, shadow, overlay };

// Goes by the start of the name. Whatever is no halo, shadow or overlay counts as body, so a
// picture with an unknown name turns up as a second body and fails the stacking test.
Role roleOf(const MapObject& picture) {
    if (picture.name.starts_with("halo")) {
        return Role::halo;
    }
    if (picture.name.starts_with("shadow")) {
        return Role::shadow;
    }
    const auto isKind = [&](const char* kind) { return picture.name.starts_with(kind); };
    return std::ranges::any_of(std::array{"cloud", "ion", "rings"}, isKind) ? Role::overlay : Role::body;
}

// Takes the name from its last underscore on: "cratersLightGrey_1000" gives "_1000". A name
// without an underscore makes substr throw std::out_of_range.
std::string sizeClassOf(const MapObject& picture) {
    return picture.name.substr(picture.name.rfind('_'));
}

using Planet = std::vector<MapObject>;

// Groups by row alone. That the pictures of a row also share a column is left for the stacking
// test to check.
std::map<int, Planet> planetsByRow(const MapFile& map) {
    std::map<int, Planet> planets;
    for (const MapObject& picture : map.objects()) {
        if (!picture.has("xPixels")) {
            planets[picture.row].push_back(picture);
        }
    }
    return planets;
}

// Expects `body` to be the body of this very planet. Levels must all differ, which together with
// the fixed levels allows one halo, one shadow and at most three overlays.
void checkOrderAndProportions(const Planet& planet, const MapObject& body) {
    std::set<int> levels;
    for (const MapObject& picture : planet) {
        SCOPED_TRACE(picture.name);
        const int level = picture.number("zOrder");
        // How far the picture's scale exceeds the body's: 90 against a body of 80 gives 10. A
        // negative result means it is smaller, which no role but the body's own allows.
        const int overhang = picture.number("scale") - body.number("scale");
        // insert reports false in `second` if another picture of the planet already has this
        // level.
        EXPECT_TRUE(levels.insert(level).second);
        switch (roleOf(picture)) {
        case Role::halo: EXPECT_THAT(std::pair(level, overhang), testing::Pair(1, between(0, 17))); break;
        case Role::body: EXPECT_EQ(level, 2); break;
        // A shadow must have exactly the body's scale, while halos and overlays may be somewhat
        // larger.
        case Role::shadow: EXPECT_THAT(std::pair(level, overhang), testing::Pair(5, 0)); break;
        case Role::overlay: EXPECT_THAT(std::pair(level, overhang), testing::Pair(between(6, 8), between(0, 13)));
        }
    }
}

TEST(PlanetMaps, KeepTheirPlanetsAndTheirLight) {
    for (const Scene& scene : SCENES) {
        SCOPED_TRACE(scene.name);
        const MapFile map = scene.map();
        EXPECT_EQ(map.height(), scene.rows);
        EXPECT_EQ(map.objects().size(), scene.objects);
        const auto planets = planetsByRow(map);
        // Must stop the test, because reading the first or last entry of an empty map is
        // undefined.
        ASSERT_FALSE(planets.empty());
        EXPECT_EQ(planets.begin()->first, scene.lowestRow);
        EXPECT_EQ(planets.rbegin()->first, scene.highestRow);

        // A multiset, so that planets of the same size are counted and not merged.
        std::multiset<std::string> sizes;
        std::set<int> shadowAngles;
        for (const auto& [row, planet] : planets) {
            // One picture speaks for its planet here. The stacking test makes sure that the others
            // have the same size class.
            sizes.insert(sizeClassOf(planet.front()));
            for (const MapObject& picture : planet) {
                if (roleOf(picture) == Role::shadow) {
                    shadowAngles.insert(picture.number("rotation"));
                }
            }
        }
        EXPECT_EQ(shadowAngles, scene.shadowAngles);
        for (std::size_t size = 0; size < SIZE_CLASSES.size(); ++size) {
            EXPECT_EQ(int(sizes.count(SIZE_CLASSES[size])), scene.largeMediumSmall[size]) << SIZE_CLASSES[size];
        }
    }
}

TEST(PlanetMaps, StackEachPlanetFromHaloToOverlays) {
    for (const Scene& scene : SCENES) {
        for (const auto& [row, planet] : planetsByRow(scene.map())) {
            SCOPED_TRACE(testing::Message() << scene.name << " row " << row);
            // Must stop the test if there is no body, since the next line dereferences what find
            // returns.
            ASSERT_EQ(std::ranges::count(planet, Role::body, roleOf), 1);
            const MapObject& body = *std::ranges::find(planet, Role::body, roleOf);
            EXPECT_THAT(body.column, between(0, 4));
            for (const MapObject& picture : planet) {
                SCOPED_TRACE(picture.name);
                EXPECT_EQ(picture.column, body.column);
                EXPECT_EQ(sizeClassOf(picture), sizeClassOf(body));
                EXPECT_THAT(picture.number("scale"), between(56, 100));
                if (picture.has("tint")) {
                    // Accepts "FFAA00" and "#FFAA00" but no lower-case digits, as the pattern has
                    // to match the whole value.
                    EXPECT_THAT(picture.properties.at("tint"), MatchesRegex("#?[0-9A-F]{6}"));
                }
                // Compares addresses, so both must stay references into `planet`. Halos and
                // overlays must have a tint and shadows must not; the body may do either.
                if (&picture != &body) {
                    EXPECT_EQ(picture.has("tint"), roleOf(picture) != Role::shadow);
                }
            }
            // The planets listed there are spared only the levels and proportions. The checks
            // above still apply to them.
            if (!FREELY_STACKED.contains({scene.name, row})) {
                checkOrderAndProportions(planet, body);
            }
        }
    }
}

TEST(PlanetMaps, ParkOnePictureOfEachSizeOffScreenInTheFirstRows) {
    for (const Scene& scene : SCENES) {
        std::map<int, std::string> parked;
        for (const MapObject& picture : scene.map().objects()) {
            if (picture.has("xPixels")) {
                // ElementsAre allows no further entry, so a parked picture must have this one
                // property and nothing else.
                EXPECT_THAT(picture.properties, testing::ElementsAre(testing::Pair("xPixels", "-1100")));
                // Appends instead of assigning, so a second picture parked in the same row spoils
                // the name and fails the comparison below.
                parked[picture.row] += picture.name;
            }
        }
        const std::map<int, std::string> expected = {
            {1, "cratersLightGrey_1000"}, {2, "cratersLightGrey_600"}, {3, "cratersLightGrey_300"}};
        EXPECT_EQ(parked, expected) << scene.name;
    }
}

} // namespace
} // namespace maps

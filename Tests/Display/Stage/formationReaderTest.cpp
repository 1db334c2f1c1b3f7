/*
 * Builds tile maps as JSON, has the stage store them as assets and reads them back through the
 * stage's formation reader. The fixture registers a recording factory for enemies, so a test can
 * look at the parameters passed on, the objects returned, the sprites they put into the group or
 * the lines printed for skipped entries. A map that cannot be used at all ends in a FatalError,
 * whose text is compared between the check before play and the read itself.
 */
#include "Platform/Base/fatalError.h"
#include "Support/testStage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>

namespace kelbrin::vorthane {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Pads or cuts the cells to 7 per row. The tile set holds 8 x 8 = 64 tiles, as 2 + 8 * 64 + 7 * 4
// + 2 = 544, so with firstgid 1 the values 1 to 64 name a tile, and 0 leaves a cell empty.
json starMap(int rows, std::vector<std::int64_t> cells) {
    cells.resize(7 * rows);
    json map = json::parse(R"({"width": 7, "tilewidth": 64, "tileheight": 64,
        "tilesets": [{"firstgid": 1, "image": "starsBg.png", "tilewidth": 64, "tileheight": 64, "spacing": 4,
                      "margin": 2, "imagewidth": 544, "imageheight": 544}],
        "layers": [{"name": "Tile Layer 1"}, {"name": "auto"}, {"name": "planets", "objects": []}]})");
    map["height"] = rows;
    map["layers"][1]["data"] = cells;
    return map;
}

// Empty if the call returns.
template <class Call>
std::string lineOf(Call call) {
    try {
        call();
    } catch (const FatalError& error) {
        return error.what();
    }
    return "";
}

class FormationReader : public testing::Test {
protected:
    TestStage stage;
    Handle<Group> group = stage.engine.display.root().addGroup();
    // In the order in which the reader created them; a call that throws leaves no entry.
    std::vector<EnemyParameters> made;

    FormationReader() {
        stage.classMapping["k"] = stage.classMapping["spboss"] = [this](auto&, const EnemyParameters& parameters) {
            // Path 99 plays the part of a path that the factory rejects, so that a test can see
            // the MapFault become the reason for a skipped object.
            if (parameters.p == 99) {
                throw MapFault("No such path.");
            }
            made.push_back(parameters);
            auto enemy = std::make_shared<FormationObject>();
            enemy->tiledRow = parameters.tiledRow;
            // These two serve the sorting test: a higher row gives a lower yActivate, and x
            // carries p, by which the enemy is recognised.
            enemy->yActivate = -parameters.tiledRow;
            enemy->x = parameters.p;
            enemy->contributionToScore = 5;
            enemy->numberOfPods = 2;
            return enemy;
        };
    }

    TiledLayer layer(const std::string& path, int index, const std::string& tint = "#ffffff") {
        // Only the main layer gets the stage context; an enemy map read at another index is fatal.
        StageContext* context = index == MAIN_TILED_LAYER_INDEX ? &stage.context() : nullptr;
        return {index, {.tiledLuaFilePathAndFileName = path, .tint = tint}, group, stage.context().gameLoop, context};
    }

    TiledFormation read(const json& map, int index, const std::string& tint = "#ffffff") {
        return stage.reader.translateTiledTableSynchronously(layer(stage.addMap(map), index, tint));
    }

    // What checking the layer's map before play says of it, and then what reading it says.
    std::pair<std::string, std::string> checkAndRead(const TiledLayer& layer) {
        const FormationSlot slot{layer.details, layer.tiledLayerIndex == MAIN_TILED_LAYER_INDEX};
        // Braced initialisers run from left to right, so the check has finished before the read
        // begins, and a failed check does not keep the read from running.
        return {lineOf([&] { stage.reader.check({slot}, stage.classMapping); }),
                lineOf([&] { stage.reader.translateTiledTableSynchronously(layer); })};
    }

    // Activation puts the sprites into the group, and the result refers to the group's own live
    // list. It stays usable after a temporary formation has gone, as where read(...) is passed
    // directly.
    const Group::Children& draw(const TiledFormation& formation) {
        for (const auto& object : formation.objects) {
            object->activate();
        }
        return group->children();
    }
};

TEST_F(FormationReader, TurnsPropertiesIntoEnemyParameters) {
    // Dashes end the groups of toggles: 012-10- gives {false, true, true}, {true, false} and an
    // empty group after the last dash. An s that is no number becomes 1. The factory would throw
    // at p 99, so the third record shows that the p of an spboss is not passed on.
    read(objectMap("enemies", 600,
                   {{"k", 5, {{"p", "3"}, {"s", "x"}, {"f", "012-10-"}}},
                    {"k", 600, {{"p", "1"}, {"s", "3"}, {"ps", "1"}, {"r", "7"}, {"fv", "2"}, {"f", "1"}}},
                    {"spboss", 10, {{"p", "99"}}}}),
         7);
    ASSERT_EQ(made.size(), 3);
    const auto fields = [](const EnemyParameters& e) {
        return std::tie(e.tiledRow, e.p, e.r, e.fv, e.firingToggles, e.s, e.ps);
    };
    const EnemyParameters expected[] = {
        {5, 3, {}, {}, FiringToggles{{false, true, true}, {true, false}, {}}, 1, 2}, {600, 1, "7", 2, {}, 3, 1}, {10}};
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(fields(made[i]), fields(expected[i])) << i;
    }
}

TEST_F(FormationReader, TakesPropertiesAsTheEditorSavesThem) {
    json map = objectMap("enemies", 20, {{"k", 1}, {"spboss", 2}});
    // Properties come here as a list of records, with 4 as text and 2 as a number, and both must
    // arrive as numbers. The second object loses its properties altogether, which an spboss can do
    // without.
    map["layers"][0]["objects"][0]["properties"] =
        json::parse(R"([{"name": "p", "type": "string", "value": "4"}, {"name": "s", "type": "int", "value": 2}])");
    map["layers"][0]["objects"][1].erase("properties");
    EXPECT_EQ(read(map, 7).objects.size(), 2);
    EXPECT_EQ(std::pair(made.at(0).p, made.at(0).s), std::pair(4, 2));
}

TEST_F(FormationReader, OrdersEnemiesAndSetsTheStageMaxima) {
    const auto formation =
        read(objectMap("enemies", 200, {{"k", 103, {{"p", "1"}}}, {"k", 3, {{"p", "8"}}}, {"k", 3, {{"p", "2"}}}}), 7);
    std::vector<double> order;
    for (const auto& object : formation.objects) {
        order.push_back(object->x);
    }
    EXPECT_THAT(order, ElementsAre(2, 8, 1));
    EXPECT_EQ(formation.totalNumberOfTiledRows, 200);
    // The three enemies contribute 3 * (5 + 2) = 21, which makes 21 + 203 + 550 = 774.
    EXPECT_DOUBLE_EQ(stage.core.scoringSystem.getMaximumStageTotal(), 3 * (5 + 2) + 203 + 550);
}

TEST_F(FormationReader, SkipsABadObjectWithALineThatNamesIt) {
    json map = objectMap("enemies", 20,
                         {{"k", 1, {{"p", "1"}}},
                          {"ghost", 1, {{"p", "1"}}},
                          {"k", 1},
                          {"k", 21, {{"p", "1"}}},
                          {"k", 1, {{"p", "99"}}},
                          {"k", 1, {{"p", "1e30"}}},
                          {"k", 1, {{"p", "1.5"}}},
                          {"k", 1, {{"p", "1"}}}});
    // Lines number the objects from 1, so index 7 is object 8. It equals the good first one until
    // this new y, and then fails with a line about rows, like object 4, which asks for row 21 of
    // 20.
    map["layers"][0]["objects"][7]["y"] = 100;
    map["layers"][0]["objects"].push_back("no record at all");
    const std::string path = stage.addMap(map);

    EXPECT_EQ(stage.reader.translateTiledTableSynchronously(layer(path, 7)).objects.size(), 1);
    const auto line = [&](const char* object, const char* reason) {
        return AllOf(HasSubstr(path), HasSubstr(object), HasSubstr(reason));
    };
    EXPECT_THAT(stage.printedLines(),
                ElementsAre(line("2 (\"ghost\")", "unknown enemy type"), line("3 (", "enemy path"), line("4 (", "rows"),
                            line("5 (", "No such path."), line("6 (", "out of range"), line("7 (", "whole number"),
                            line("8 (", "rows"), line("9 (", "unknown enemy type")));
}

TEST_F(FormationReader, AnUnusableMapIsFatalAndIsNamed) {
    const auto with = [](const char* pointer, const json& value) {
        json map = starMap(2, {1});
        // A pointer to the index just past the end of an array appends, so /tilesets/1 adds a
        // second tile set, while a pointer to an existing value replaces it.
        map[json::json_pointer(pointer)] = value;
        return map;
    };
    // Only the last part of an image path is kept, so /etc/secret.png is looked for among the
    // game's own images. The size limits are passed by 32000 * 7 = 224000 cells and by 8001
    // objects.
    const std::pair<json, const char*> cases[] = {
        {json::array(), "no JSON object"},
        {with("/tileheight", 0), "tileheight"},
        {with("/height", 1e18), "height"},
        {with("/layers", json::array({7, {{"name", "spaceMist"}}})), "No identifiable layer"},
        {with("/layers/1/data", "AQAAAA=="), "data"},
        {with("/layers/1/data", {1, 2}), "7 x 2 cells"},
        {with("/layers/1/name", "planets"), "objects"},
        {with("/tilesets/1", json::object()), "single tile set"},
        {with("/tilesets/0/image", "../../Fonts/Vorthane-Regular.ttf"), "no PNG"},
        {with("/tilesets/0/image", "/etc/secret.png"), "Assets/Images/Profile3/secret.png"},
        {with("/tilesets/0/imagewidth", 5440), "starsBg.png"},
        {starMap(2, {}), "nothing to play"},
        // Every object would be skipped.
        {objectMap("planets", 2, {{"noSuchPlanet", 1}}), "nothing to play"},
        {starMap(32000, {1}), "224000 cells"},
        {objectMap("planets", 2, std::vector<TestObject>(8001, {"p", 1})), "8001 objects"},
        {objectMap("enemies", 9, {{"k", 1, {{"p", "1"}}}}), "main layer"},
    };
    for (const auto& [map, reason] : cases) {
        const std::string path = stage.addMap(map);
        const auto [checked, read] = checkAndRead(layer(path, 1));
        EXPECT_THAT(read, AllOf(HasSubstr(path), HasSubstr(reason)));
        // Found before play, in the same words.
        EXPECT_EQ(checked, read);
    }
    for (const char* path : {"Assets.Test.missing", "Assets/../../outside", "/etc/hostname", ""}) {
        // No time is advanced here, so the fault has to leave the call itself and not a later
        // batch.
        EXPECT_THROW(stage.reader.translateTiledTableAsynchronously(stage.owner, layer(path, 1)), FatalError) << path;
    }
}

TEST_F(FormationReader, ABossStageWhoseMapHoldsNoBossCannotBePlayed) {
    stage.classMapping["text"] = stage.classMapping["k"];
    const json intact = json::parse(std::ifstream{stage.home() / "Assets/TiledFormations/Enemies/Normal/stage06.json"});
    // The edits below rely on the boss being the first object.
    ASSERT_EQ(intact["layers"][0]["objects"][0]["name"], "spboss");
    json bossless = intact;
    bossless["layers"][0]["objects"].erase(0);
    json bossOffTheMap = intact;
    bossOffTheMap["layers"][0]["objects"][0].erase("y");
    json secondBossOffTheMap = intact;
    secondBossOffTheMap["layers"][0]["objects"].push_back(bossOffTheMap["layers"][0]["objects"][0]);
    const auto mainLayer = [this](const json& map, bool isBossStage) {
        TiledLayer main = layer(stage.addMap(map), MAIN_TILED_LAYER_INDEX);
        // This flag makes it a boss stage to the reader; without it, a map with no boss is read as
        // usual.
        main.details.nonAutoProgressBar = isBossStage;
        return main;
    };
    const auto read = [&](const json& map, bool isBossStage) {
        return stage.reader.translateTiledTableSynchronously(mainLayer(map, isBossStage));
    };

    EXPECT_EQ(read(intact, true).objects.size(), 2);
    // clang-format off
    const std::pair<json, const char*> cases[] = {
        {bossless,      "(\"spboss\", \"tboss\" or \"satboss\")."},
        // The one line, with the reason why the boss was skipped.
        {bossOffTheMap, "(\"spboss\", \"tboss\" or \"satboss\"). Object 1 (\"spboss\") is skipped. The y-coordinate"},
    };
    // clang-format on
    for (const auto& [map, end] : cases) {
        const auto [checked, translated] = checkAndRead(mainLayer(map, true));
        EXPECT_THAT(translated, AllOf(HasSubstr("Assets.Test.map"), HasSubstr("holds no boss"), HasSubstr(end)));
        // Found before play, in the same words.
        EXPECT_EQ(checked, translated);
        EXPECT_THAT(stage.printedLines(), testing::IsEmpty());
        // An ordinary stage ends when its belt has run through the map.
        EXPECT_EQ(read(map, false).objects.size(), 1);
    }
    // One boss is enough, and the other is only skipped, as a boss is on an ordinary stage.
    const TiledLayer twoBosses = mainLayer(secondBossOffTheMap, true);
    EXPECT_EQ(lineOf([&] { stage.reader.check({{twoBosses.details, true}}, stage.classMapping); }), "");
    EXPECT_EQ(stage.reader.translateTiledTableSynchronously(twoBosses).objects.size(), 2);
    // The check prints nothing. Object 1 comes from the last pass of the loop, where the boss
    // without y was read for an ordinary stage, and object 3 from the read just above.
    EXPECT_THAT(stage.printedLines(),
                ElementsAre(HasSubstr("Object 1 (\"spboss\")"), HasSubstr("Object 3 (\"spboss\")")));
}

// A map is loaded the first time that a layer plays it.
TEST_F(FormationReader, ChecksAMapBeforePlayWithoutKeepingIt) {
    const std::string path = stage.addMap(starMap(1, {1}));
    const TiledLayer stars = layer(path, 1);
    EXPECT_EQ(lineOf([&] { stage.reader.check({{stars.details}, {stars.details}}, stage.classMapping); }), "");
    // With the file deleted, a read could succeed only from a kept record; that it fails shows
    // that the check left none behind.
    std::filesystem::remove(stage.home() / Assets::pathOfModule(path));
    EXPECT_THAT(lineOf([&] { stage.reader.translateTiledTableSynchronously(stars); }), HasSubstr(path));
}

TEST_F(FormationReader, KeepsOneRecordOfAMapHoweverItIsNamed) {
    const std::string dotted = stage.addMap(starMap(1, {1}));
    stage.reader.translateTiledTableSynchronously(layer(dotted, 1));
    // From here on only the record of the first read can serve the second, so the dotted and the
    // slashed path must lead to the same one.
    std::filesystem::remove(stage.home() / Assets::pathOfModule(dotted));

    std::string slashed = dotted;
    std::ranges::replace(slashed, '.', '/');
    EXPECT_NO_THROW(stage.reader.translateTiledTableSynchronously(layer(slashed, 1)));
}

TEST_F(FormationReader, LaysTilesFromTheTopRowDownAndSkipsFlippedOnes) {
    // In the upper row, 65 lies one past the 64 tiles and 0x80000001 has the flip bit set, so
    // cells 3 and 4 are skipped. Tile 9, in the middle of the lower row, comes first at y 448.
    // Tiles 1 and 64 follow 64 higher, at x (0 - 3) * 64 = -192 and (6 - 3) * 64 = 192.
    const auto& tiles = draw(read(starMap(2, {1, 0, 65, 0x80000001, 0, 0, 64, 0, 0, 0, 9}), 1, "340075"));
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[0]->position(), (Point{0, 448}));
    EXPECT_EQ(tiles[1]->position(), (Point{-192, 384}));
    EXPECT_EQ(tiles[2]->position(), (Point{192, 384}));
    EXPECT_EQ(tiles[0]->color, (Color{52, 0, 117}));
    EXPECT_THAT(stage.printedLines(), ElementsAre(HasSubstr("Cell 3"), HasSubstr("Cell 4")));
}

TEST_F(FormationReader, StacksPlanetsByZOrderAndPlacesThemByLaneOrPixels) {
    const auto& planets = draw(read(
        objectMap("planets", 9,
                  {{"cratersRed_600", 1, {{"zOrder", "2"}, {"rotation", "30"}, {"scale", "90"}, {"tint", "ff0000"}}, 1},
                   {"haloWhite_600", 1, {{"zOrder", "1"}, {"xPixels", "-40"}}, 4},
                   {"shadow_300", 2, {}, 9},
                   {"moonOfCheese", 2}}),
        5, "#80ffff"));
    // The halo has the lower zOrder and comes first, with xPixels overriding its lane 4. Lane 1
    // gives x (1 - 2) * 64 = -64, whereas lane 9 lands at -1000, out of view.
    ASSERT_EQ(planets.size(), 3);
    EXPECT_EQ(std::tuple(planets[0]->x, planets[0]->rotation, planets[0]->xScale), std::tuple(-40, 0, 1));
    EXPECT_EQ(std::tuple(planets[1]->x, planets[1]->rotation, planets[1]->xScale), std::tuple(-64, -30, 1.2));
    // The tints of layer and planet multiply per channel: 128 * 255 / 255 = 128, and 255 * 0 / 255
    // = 0.
    EXPECT_EQ(planets[1]->color, (Color{128, 0, 0}));
    EXPECT_EQ(planets[2]->position(), (Point{-1000, 384}));
    EXPECT_THAT(stage.printedLines(), ElementsAre(HasSubstr("An unknown planet has been encountered: moonOfCheese")));
}

TEST_F(FormationReader, CloudsDriftOverSparklesButNotInAPause) {
    const auto formation =
        read(objectMap("planetAnimations", 9,
                       {{"cloudWhite2", 1, {{"horizontalSpeed", "60"}, {"scale", "50"}}, 2}, {"fireSparkleBig", 2}}),
             5);
    const auto& sprites = draw(formation);
    // The cloud is first in the map and among the formation's objects, yet second in the group,
    // over the sparkle.
    const DisplayObject& cloud = *sprites.at(1);
    EXPECT_EQ(sprites.at(0)->x, -128);
    EXPECT_EQ(cloud.xScale, 0.5);
    stage.advance(1s);
    stage.pause();
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    stage.advance(1s);
    // It drifts 30 in the first second and not at all in the paused one. The level raised in the
    // pause doubles the speed, so the last second adds 60: 30 + 60 = 90.
    EXPECT_NEAR(cloud.x, 30, 0.01);
    stage.resume();
    stage.advance(1s);
    EXPECT_NEAR(cloud.x, 90, 0.01);
    formation.objects.front()->loop(640);
    EXPECT_EQ(cloud.position(), (Point{0, 448 - 640}));
}

TEST_F(FormationReader, ReadsTwentyFiveItemsEveryFortyMilliseconds) {
    // The first 25 items are read within the call. A batch that is not full ends the reading, so
    // 24 items complete after one interval of 40 ms, 25 need a second one to find nothing left,
    // and 60 take three, for 25 + 25 + 10.
    for (const auto& [items, time] : {std::pair{24, 40ms}, {25, 80ms}, {60, 120ms}}) {
        made.clear();
        const std::string path = stage.addMap(objectMap("enemies", 9, std::vector<TestObject>(items, {"spboss"})));
        std::optional<Millis> completedAfter;
        stage.owner.listen<TiledTranslationComplete>([&, start = stage.owner.now()](const auto& event) {
            EXPECT_EQ(event.tiledLayerIndex, 7);
            EXPECT_EQ(event.formation.objects.size(), made.size());
            completedAfter = stage.owner.now() - start;
        });
        stage.reader.translateTiledTableAsynchronously(stage.owner, layer(path, 7));
        EXPECT_EQ(made.size(), std::min(items, 25));
        stage.advance(1s);
        // Completion may show up to one tick late, so the middle of that tick is the target and
        // half a tick the tolerance.
        EXPECT_NEAR(completedAfter.value().count(), (time + TICK / 2).count(), TICK.count() / 2);
    }
}

TEST_F(FormationReader, ReadsEveryBackgroundOfEveryStageWithoutComplaint) {
    const Structure structure = parseStructure(stage.engine.assets.readJson(STRUCTURE_FILE));
    std::set<std::string> paths;
    for (const ModeRecord& mode : structure.modes) {
        for (const LevelRecord& level : mode.levels) {
            for (const StageRecord& record : level.stages) {
                for (const auto& slot : std::span(record.tiledFormationDetails).first(6)) {
                    // insert tells whether the path is new, so a map shared by several stages is
                    // read once.
                    if (slot && paths.insert(slot->tiledLuaFilePathAndFileName).second) {
                        draw(
                            stage.reader.translateTiledTableSynchronously(layer(slot->tiledLuaFilePathAndFileName, 1)));
                    }
                }
            }
        }
    }
    // Guards against a structure that yields few or no maps, with which the next line would prove
    // nothing.
    EXPECT_GT(paths.size(), 30);
    EXPECT_THAT(stage.printedLines(), ElementsAre());
}

} // namespace
} // namespace kelbrin::vorthane

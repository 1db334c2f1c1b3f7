/*
 * Turns the items of a map into formation objects and decides whether the result can be played. A
 * MapFault costs one item, while a FatalError ends the whole layer. `translateItem` gathers
 * objects and notes on bosses, and `finish` judges those notes, sorts the objects and hands the
 * formation over, so it comes last and once. The check before play fills the same kind of notes
 * without making an object and ends in the same rule, so both refuse a map in the same words.
 */
#include "Display/Scenes/Stages/Formations/translation.h"

#include "Display/Scenes/Stages/Formations/enemyObjects.h"
#include "Display/Scenes/Stages/Layers/Parallax/planetAnimation.h"
#include "Specifications/Mappings/planetAnimationSpriteSpecifications.h"
#include "Specifications/Mappings/planetSpriteSpecifications.h"
#include "Utilities/lanes.h"

#include <fmt/format.h>

namespace kelbrin::vorthane {
namespace {

constexpr int LOG_PRIORITY = 3;
// Where an item goes whose column has no valid lane: it is still made, not skipped.
constexpr double X_OFF_SCREEN = -1000;
// The value of the property "scale" that draws a sprite at its own size.
constexpr double NATURAL_PLANET_SCALE = 75;
// A "scale" of 150 thus draws a planet at 150 / 75 = 2 times its size, but an animation at 150 /
// 100 = 1.5 times.
constexpr double NATURAL_ANIMATION_SCALE = 100;
constexpr char NOTHING_TO_PLAY[] = "Its layer holds nothing to play.";

double xOfLane(int lane) {
    // The lane is checked first because it is then used as an index.
    return lanes::checkIfValidLane(lane) ? lanes::lane[lane].xCenter : X_OFF_SCREEN;
}

FrameGrid gridOf(const Tileset& tileset) {
    // The parameters turn the int fields into doubles, since int to double within braces is a
    // narrowing that does not compile.
    const auto size = [](double width, double height) { return Size{width, height}; };
    return {size(tileset.tileWidth, tileset.tileHeight), tileset.frameCount(),
            size(tileset.imageWidth, tileset.imageHeight), static_cast<double>(tileset.margin)};
}

// What is activated later is drawn on top, so within a row this is the stacking order too.
auto activationOrder(const std::shared_ptr<FormationObject>& object) {
    // The greatest yActivate sorts first. Among equals, objects with toBack unset precede those
    // with it set, then the lower zOrder and the lower x go first.
    return std::tuple(-object->yActivate, object->toBack, object->zOrder, object->x);
}

} // namespace

SharedImageSheet prepareMap(SpriteUtils& spriteUtils, const TiledMap& map, bool isMainLayer) {
    // Refuses both mismatches: enemies on a background layer, and planets or tiles on the main
    // one. `createItem` relies on this when it dereferences the stage for an enemy.
    if ((map.kind == LayerKind::Enemies) != isMainLayer) {
        throw MapFault("The main layer of a stage, and no other, takes a layer named \"enemies\".");
    }
    // Only a tile layer has a sheet, so the pointer may be used only after the kind is known to be
    // Tiles.
    return map.kind == LayerKind::Tiles ? spriteUtils.prepareTileSheet(map.tileset.image, gridOf(map.tileset))
                                        : nullptr;
}

bool isBossStageLayer(const TiledFormationDetails& details, bool isMainLayer) {
    return isMainLayer && details.nonAutoProgressBar;
}

void requirePlayable(const TiledFormationDetails& details, bool isMainLayer, const LayerYield& yield) {
    const std::string& modulePath = details.tiledLuaFilePathAndFileName;
    // Tested before the boss rule, so a boss stage with no item at all gets this shorter reason.
    if (!yield.holdsItems) {
        throw unusableMap(modulePath, NOTHING_TO_PLAY);
    }
    if (!isBossStageLayer(details, isMainLayer) || yield.holdsBoss) {
        return;
    }
    std::string reason = "It is played on a boss stage, which only its boss ends, but it holds no boss that can be "
                         "played (\"spboss\", \"tboss\" or \"satboss\").";
    // With the first boss that was skipped: the one line that explains why none can be played.
    if (!yield.skippedBosses.empty()) {
        const SkippedItem& first = yield.skippedBosses.front();
        reason += fmt::format(" {} is skipped. {}", first.item, first.reason);
    }
    throw unusableMap(modulePath, reason);
}

void checkBeforePlay(const TiledMap& map, const ImageSheet* tileSheet, const TiledFormationDetails& details,
                     bool isMainLayer, SpriteUtils& spriteUtils, const ClassMapping& classes) {
    // As far as can be told without making it: an enemy's class may yet refuse what its properties say.
    const auto canBeMade = [&](const TiledObject& object) {
        switch (map.kind) {
        case LayerKind::Enemies:
            try {
                // Called only to see whether it throws; the recipe itself is dropped.
                recipeOf(classes, map, object);
                return true;
            } catch (const MapFault&) {
                return false;
            }
        case LayerKind::Planets: return planetSpriteSpecifications::find(spriteUtils, object.name).has_value();
        case LayerKind::PlanetAnimations: return planetAnimationSpriteSpecifications::find(object.name).has_value();
        case LayerKind::Tiles: return false;
        }
        return false;
    };
    LayerYield yield;
    // One playable item is enough, so the search stops at the first. The sheet is touched only for
    // a tile layer, as it is null for the others.
    yield.holdsItems = map.kind == LayerKind::Tiles
                           ? std::ranges::any_of(map.cells, [&](int frame) { return tileSheet->hasFrame(frame); })
                           : std::ranges::any_of(map.objects, canBeMade);
    // A boss's class refuses nothing, so a boss whose recipe can be read is one that will be played.
    for (std::size_t index = 0; index < map.objects.size() && !yield.holdsBoss; ++index) {
        const TiledObject& object = map.objects[index];
        if (map.kind != LayerKind::Enemies || !isBossName(object.name)) {
            continue;
        }
        try {
            recipeOf(classes, map, object);
            yield.holdsBoss = true;
        } catch (const MapFault& fault) {
            // Noted whether or not this is a boss stage; `requirePlayable` looks at the list only
            // when it is one. Nothing is printed here.
            yield.skippedBosses.push_back({nameOfItem(map, index), fault.what()});
        }
    }
    requirePlayable(details, isMainLayer, yield);
}

// Returns the error and leaves the throw to the caller, so that the compiler sees where the
// caller's path ends.
FatalError unusableMap(const std::string& modulePath, std::string_view reason) {
    return FatalError(fmt::format("The map {} cannot be played. {}", modulePath, reason));
}

std::string nameOfItem(const TiledMap& map, std::size_t index) {
    return map.kind == LayerKind::Tiles ? fmt::format("Cell {}", index + 1)
                                        : fmt::format("Object {} (\"{}\")", index + 1, map.objects[index].name);
}

// The map is held by reference and must outlive the translation, while the layer is held as a
// copy.
Translation::Translation(Engine& engine, SpriteUtils& spriteUtils, const PowerUpSystem& powerUpSystem,
                         const Logging& logging, const TiledMap& map, SharedImageSheet tileSheet, TiledLayer layer)
    : engine_(engine), spriteUtils_(spriteUtils), powerUpSystem_(powerUpSystem), logging_(logging), map_(map),
      layer_(std::move(layer)), tileSheet_(std::move(tileSheet)), formation_{map.height} {}

void Translation::translateItem(std::size_t index) {
    try {
        // Null stands for an empty cell, which is neither an object nor a fault.
        if (auto object = createItem(index)) {
            formation_.objects.push_back(std::move(object));
            if (map_.kind == LayerKind::Enemies && isBossName(map_.objects[index].name)) {
                yield_.holdsBoss = true;
            }
        }
    } catch (const MapFault& fault) {
        SkippedItem skipped{nameOfItem(map_, index), fault.what()};
        // Only a main layer can be a boss stage, and `prepareMap` lets only enemies onto it, so
        // `objects` has an entry at this index.
        if (isBossStage() && isBossName(map_.objects[index].name)) {
            yield_.skippedBosses.push_back(std::move(skipped));
        } else {
            printSkipped(skipped);
        }
    }
}

TiledFormation Translation::finish() {
    // Counts what was really made, so a map whose cells are all empty or faulty is refused.
    yield_.holdsItems = !formation_.objects.empty();
    requirePlayable(layer_.details, layer_.stage != nullptr, yield_);
    for (const SkippedItem& skipped : yield_.skippedBosses) {
        printSkipped(skipped);
    }
    // A stable sort, so objects that tie on every key keep the map's order.
    std::ranges::stable_sort(formation_.objects, {}, activationOrder);
    if (layer_.stage) {
        setStageMaxima(*layer_.stage, formation_);
        log(describeStage(*layer_.stage, map_));
    }
    // A member is not moved by a plain return, so without the move the whole formation would be
    // copied.
    return std::move(formation_);
}

std::shared_ptr<FormationObject> Translation::createItem(std::size_t index) {
    if (map_.kind != LayerKind::Tiles) {
        const TiledObject& object = map_.objects[index];
        // A division of doubles: y = 80 with tiles 32 high is logged as row 2.5. An object without
        // a y is logged as row 0, before anything has checked its place.
        log(fmt::format("Row {} from the top: {}", object.y.value_or(0) / map_.tileHeight, object.name));
    }
    switch (map_.kind) {
    case LayerKind::Enemies: return createEnemyObject(*layer_.stage, map_, map_.objects[index]);
    case LayerKind::Planets: return createPlanet(map_.objects[index]);
    case LayerKind::PlanetAnimations: return createPlanetAnimation(map_.objects[index]);
    case LayerKind::Tiles: return createTile(static_cast<int>(index));
    }
    return nullptr;
}

std::shared_ptr<FormationObject> Translation::createTile(int cellIndex) const {
    const int frame = map_.cells[cellIndex];
    if (frame == 0) {
        return nullptr;
    }
    // A frame that the sheet lacks costs only this cell: `translateItem` catches the fault and
    // prints it.
    if (!tileSheet_->hasFrame(frame)) {
        throw MapFault("It is no plain, unflipped tile of the tile set.");
    }
    const ParallaxPlacement placement{.tiledRow = map_.height - cellIndex / map_.width,
                                      .x = xOfLane(centredLane(cellIndex % map_.width)),
                                      .screenScale = screenScale()};
    return std::make_shared<AutoMappedObject>(layer_, placement, tileSheet_, frame);
}

std::shared_ptr<FormationObject> Translation::createPlanet(const TiledObject& object) const {
    const auto specification = planetSpriteSpecifications::find(spriteUtils_, object.name);
    if (!specification) {
        throw MapFault("An unknown planet has been encountered: " + object.name);
    }
    ParallaxPlacement placement = placementOf(object, NATURAL_PLANET_SCALE);
    const auto xPixels = object.number("xPixels");
    // With "xPixels" the column is never asked for, so an object off the grid's columns is
    // accepted. Otherwise the lane is counted from the fixed last visible lane, not from the map's
    // width as for tiles and animations.
    placement.x = xPixels ? *xPixels : xOfLane(map_.columnOf(object) - lanes::LAST_VISIBLE_LANE);
    return std::make_shared<Planet>(layer_, placement, spriteUtils_, *specification);
}

std::shared_ptr<FormationObject> Translation::createPlanetAnimation(const TiledObject& object) const {
    const auto specification = planetAnimationSpriteSpecifications::find(object.name);
    if (!specification) {
        throw MapFault("An unknown planet animation sprite has been encountered: " + object.name);
    }
    ParallaxPlacement placement = placementOf(object, NATURAL_ANIMATION_SCALE);
    placement.x = xOfLane(centredLane(map_.columnOf(object)));
    placement.screenScale = screenScale();
    const PlanetAnimation::Drift drift{object.number("horizontalSpeed").value_or(0), engine_.physics, powerUpSystem_};

    auto animation = std::make_shared<PlanetAnimation>(layer_, placement, spriteUtils_, *specification, drift);
    // Must be set before `finish`, which sorts by it.
    animation->toBack = planetAnimationSpriteSpecifications::isNotCloud(object.name);
    return animation;
}

// A map's angles run anticlockwise, the display's clockwise.
ParallaxPlacement Translation::placementOf(const TiledObject& object, double naturalScale) const {
    return {.tiledRow = map_.rowOf(object),
            .rotation = -object.number("rotation").value_or(0),
            .scale = object.number("scale").value_or(naturalScale) / naturalScale,
            .tint = object.text("tint").value_or("#ffffff"),
            .zOrder = object.number("zOrder").value_or(0)};
}

bool Translation::isBossStage() const {
    return isBossStageLayer(layer_.details, layer_.stage != nullptr);
}

void Translation::printSkipped(const SkippedItem& skipped) const {
    engine_.console.print(fmt::format("{} of the map {} is skipped. {}", skipped.item,
                                      layer_.details.tiledLuaFilePathAndFileName, skipped.reason));
}

void Translation::log(std::string_view line) const {
    logging_.logMessage(LOG_PRIORITY, "tiledTranslationUtils", line);
}

int Translation::centredLane(int column) const {
    // The halving rounds down: in a map 9 wide, column 4 is lane 0 and the lanes run from -4 to 4;
    // in one 10 wide, column 4 is still lane 0 and they run from -4 to 5.
    return column - (map_.width - 1) / 2;
}

double Translation::screenScale() const {
    const Screen& screen = engine_.display.screen();
    // Only a layer whose details ask for it is stretched by the ratio of actual to nominal content
    // width; the others stay at 1.
    return layer_.details.scale ? screen.actualContentWidth / screen.contentWidth : 1;
}

} // namespace kelbrin::vorthane

// One reading of one map for one layer, item by item. An item is an object, or a cell whether it is empty or not.
#pragma once

#include "Display/Scenes/Stages/Formations/classMapping.h"
#include "Display/Scenes/Stages/Formations/tiledMap.h"
#include "Display/Scenes/Stages/Layers/Parallax/parallaxObject.h"
#include "Platform/Base/fatalError.h"
#include "Platform/engine.h"
#include "Systems/powerUpSystem.h"
#include "Utilities/logging.h"

namespace kelbrin::vorthane {

// An item that is skipped, and why.
struct SkippedItem {
    std::string item;
    std::string reason;
};

// What a reading of a map in one slot makes, or would make, as far as that decides whether the layer can be played.
struct LayerYield {
    bool holdsItems = false;
    bool holdsBoss = false;
    // Of a boss stage, in the map's order: the first would explain a stage left without a boss.
    std::vector<SkippedItem> skippedBosses;
};

// The main layer of a stage that only its boss ends.
bool isBossStageLayer(const TiledFormationDetails& details, bool isMainLayer);
// The one rule for a translation and for the check before play. Throws FatalError, naming the map, if the layer holds
// no item, or if a boss stage's main layer holds no boss: the stage would never end.
void requirePlayable(const TiledFormationDetails& details, bool isMainLayer, const LayerYield& yield);

class Translation {
public:
    // `tileSheet` is the one that `prepareMap` gives.
    Translation(Engine& engine, SpriteUtils& spriteUtils, const PowerUpSystem& powerUpSystem, const Logging& logging,
                const TiledMap& map, SharedImageSheet tileSheet, TiledLayer layer);

    std::size_t itemCount() const { return map_.cells.size() + map_.objects.size(); }
    // An item that cannot be played is skipped, with a printed line.
    void translateItem(std::size_t index);
    // Puts the objects in activation order. Throws FatalError as `requirePlayable` does.
    TiledFormation finish();

private:
    std::shared_ptr<FormationObject> createItem(std::size_t index);
    std::shared_ptr<FormationObject> createTile(int cellIndex) const;
    std::shared_ptr<FormationObject> createPlanet(const TiledObject& object) const;
    std::shared_ptr<FormationObject> createPlanetAnimation(const TiledObject& object) const;
    ParallaxPlacement placementOf(const TiledObject& object, double naturalScale) const;
    bool isBossStage() const;
    void printSkipped(const SkippedItem& skipped) const;
    void log(std::string_view line) const;
    int centredLane(int column) const;
    double screenScale() const;

    Engine& engine_;
    SpriteUtils& spriteUtils_;
    const PowerUpSystem& powerUpSystem_;
    const Logging& logging_;
    const TiledMap& map_;
    TiledLayer layer_;
    SharedImageSheet tileSheet_;
    TiledFormation formation_;
    // Its skipped bosses are told only once another boss has been made.
    LayerYield yield_;
};

// Throws MapFault if the map is not one for a layer of that kind. Gives the tile sheet of a tile layer.
SharedImageSheet prepareMap(SpriteUtils& spriteUtils, const TiledMap& map, bool isMainLayer);

// Finds, from the prepared map alone, what a translation of it in that slot would yield, and throws FatalError as its
// `finish` would.
void checkBeforePlay(const TiledMap& map, const ImageSheet* tileSheet, const TiledFormationDetails& details,
                     bool isMainLayer, SpriteUtils& spriteUtils, const ClassMapping& classes);

FatalError unusableMap(const std::string& modulePath, std::string_view reason);
// "Cell 3", or "Object 2 ("k")".
std::string nameOfItem(const TiledMap& map, std::size_t index);

} // namespace kelbrin::vorthane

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

class Translation {
public:
    // `tileSheet` is the one that `prepareMap` gives.
    Translation(Engine& engine, SpriteUtils& spriteUtils, const PowerUpSystem& powerUpSystem, const Logging& logging,
                const TiledMap& map, SharedImageSheet tileSheet, TiledLayer layer);

    std::size_t itemCount() const { return map_.cells.size() + map_.objects.size(); }
    // An item that cannot be played is skipped, with a printed line.
    void translateItem(std::size_t index);
    // Puts the objects in activation order. Throws FatalError if there are none, or if a boss stage's map has lost its
    // boss: the stage would never end.
    TiledFormation finish();

    // An item that is skipped, and why.
    struct Skipped {
        std::string item;
        std::string reason;
    };

private:
    std::shared_ptr<FormationObject> createItem(std::size_t index);
    std::shared_ptr<FormationObject> createTile(int cellIndex) const;
    std::shared_ptr<FormationObject> createPlanet(const TiledObject& object) const;
    std::shared_ptr<FormationObject> createPlanetAnimation(const TiledObject& object) const;
    ParallaxPlacement placementOf(const TiledObject& object, double naturalScale) const;
    bool isBossStage() const { return layer_.stage && layer_.details.nonAutoProgressBar; }
    void printSkipped(const Skipped& skipped) const;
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
    bool hasBoss_ = false;
    // Of a boss stage; told only once another boss has been made.
    std::vector<Skipped> skippedBosses_;
};

// Throws MapFault if the map is not one for a layer of that kind. Gives the tile sheet of a tile layer.
SharedImageSheet prepareMap(SpriteUtils& spriteUtils, const TiledMap& map, bool isMainLayer);

// Finds, from the prepared map alone, what `finish` would find of a translation of it in that slot: a layer with no
// item that can be made, or a boss stage's map without a boss that can be made. Throws FatalError as `finish` does.
void checkBeforePlay(const TiledMap& map, const ImageSheet* tileSheet, const TiledFormationDetails& details,
                     bool isMainLayer, SpriteUtils& spriteUtils, const ClassMapping& classes);

FatalError unusableMap(const std::string& modulePath, std::string_view reason);
// With the first boss that was skipped, if any: it would be the one line that explains the other.
FatalError unusableBossStageMap(const std::string& modulePath, const std::vector<Translation::Skipped>& skippedBosses);
// "Cell 3", or "Object 2 ("k")".
std::string nameOfItem(const TiledMap& map, std::size_t index);

} // namespace kelbrin::vorthane

// Makes the objects of an enemy layer.
#pragma once

#include "Display/Scenes/Stages/Formations/classMapping.h"
#include "Display/Scenes/Stages/Formations/tiledMap.h"

#include <string_view>

namespace kelbrin::vorthane {

// "spboss", "tboss" and "satboss".
bool isBossName(std::string_view name);

// The class of an object and what it is made with.
struct EnemyRecipe {
    const EnemyFactory& factory;
    EnemyParameters parameters;
};

// Throws MapFault if the map does not say enough for the object to be made.
EnemyRecipe recipeOf(const ClassMapping& classes, const TiledMap& map, const TiledObject& object);

// Throws MapFault for an object that cannot be played.
std::shared_ptr<FormationObject> createEnemyObject(StageContext& context, const TiledMap& map,
                                                   const TiledObject& object);

// Gives the scoring system the stage's maxima.
void setStageMaxima(StageContext& context, const TiledFormation& formation);
// For the designer: what the map holds, and the maxima that follow from it.
std::string describeStage(const StageContext& context, const TiledMap& map);

} // namespace kelbrin::vorthane

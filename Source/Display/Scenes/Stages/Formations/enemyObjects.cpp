/*
 * Turns the objects of an enemy layer into formation objects, and works out what the stage can
 * score. A recipe joins the factory found under the object's name with the parameters read from
 * the map, and creating the object is then one call of that factory. A MapFault from either step
 * goes through to the caller. The description reads its maxima back from the scoring system, so
 * setStageMaxima has to come first.
 */
#include "Display/Scenes/Stages/Formations/enemyObjects.h"

#include "Display/Scenes/Stages/stageContext.h"

#include <cmath>

#include <fmt/ranges.h>

namespace kelbrin::vorthane {
namespace {

constexpr std::string_view BOSS_NAMES[] = {"spboss", "tboss", "satboss"};

// A property that is absent or not numeric gives nullopt, but 1.5 is a fault. The cast cannot
// overflow, because TiledObject::number throws for anything beyond LARGEST_SIZE.
std::optional<int> wholeProperty(const TiledObject& object, std::string_view property) {
    const auto number = object.number(property);
    if (number && *number != std::floor(*number)) {
        throw MapFault(fmt::format("The property \"{}\" must be a whole number.", property));
    }
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

// "0111-1100" is two lists.
FiringToggles parseFiringToggles(std::string_view text) {
    // Starts with one list, so that back() is valid from the first character. A dash at the end
    // leaves an empty last list.
    FiringToggles toggles(1);
    for (const char character : text) {
        if (character == '-') {
            toggles.emplace_back();
        } else {
            // Every character but '0' and the dash counts as true.
            toggles.back().push_back(character != '0');
        }
    }
    return toggles;
}

void readProperties(const TiledObject& object, EnemyParameters& parameters) {
    // The one property that an enemy must have. The speeds keep the defaults of EnemyParameters if
    // the map leaves them out.
    const auto path = wholeProperty(object, "p");
    if (!path) {
        throw MapFault("The enemy path has not been specified in the map file.");
    }
    parameters.p = *path;
    parameters.r = object.text("r");
    parameters.s = wholeProperty(object, "s").value_or(parameters.s);
    parameters.ps = wholeProperty(object, "ps").value_or(parameters.ps);
    parameters.fv = wholeProperty(object, "fv");
    // If the map gives both, `fv` wins and `f` is ignored.
    if (const auto toggles = object.text("f"); toggles && !parameters.fv) {
        parameters.firingToggles = parseFiringToggles(*toggles);
    }
}

} // namespace

bool isBossName(std::string_view name) {
    return std::ranges::count(BOSS_NAMES, name) > 0;
}

EnemyRecipe recipeOf(const ClassMapping& classes, const TiledMap& map, const TiledObject& object) {
    const auto factory = classes.find(object.name);
    if (factory == classes.end()) {
        throw MapFault("An unknown enemy type has been encountered.");
    }
    // The recipe refers to the factory inside `classes`, so the mapping must outlive it.
    EnemyRecipe recipe{factory->second, {.tiledRow = map.rowOf(object)}};
    if (!isBossName(object.name)) {
        readProperties(object, recipe.parameters);
    }
    return recipe;
}

std::shared_ptr<FormationObject> createEnemyObject(StageContext& context, const TiledMap& map,
                                                   const TiledObject& object) {
    const EnemyRecipe recipe = recipeOf(context.classMapping, map, object);
    return recipe.factory(context, recipe.parameters);
}

void setStageMaxima(StageContext& context, const TiledFormation& formation) {
    double maximumStageScore = 0;
    for (const auto& object : formation.objects) {
        // An object that contributes 10 and carries 2 pods adds 12.
        maximumStageScore += object->contributionToScore + object->numberOfPods * POD_CONTRIBUTION_TO_SCORE;
    }
    // Relies on the activation order and on there being at least one object. From row 3 for the
    // first to row 40 for the last, the span is 37.
    const int spanInRows = formation.objects.back()->tiledRow - formation.objects.front()->tiledRow;
    context.scoringSystem.setMaximaForFormation(maximumStageScore, spanInRows);
}

std::string describeStage(const StageContext& context, const TiledMap& map) {
    std::map<std::string_view, int> countByName;
    // The keys are views of the names in the map, which outlives the count.
    for (const TiledObject& object : map.objects) {
        ++countByName[object.name];
    }
    const ScoringSystem& scoring = context.scoringSystem;
    return fmt::format("{} enemies: {}. Maxima: score {:.0f}, power bonus {:.0f}, time bonus {:.0f}, total {:.0f}",
                       map.objects.size(), countByName, scoring.getMaximumStageScore(), scoring.getMaximumPowerBonus(),
                       scoring.getMaximumTimeBonus(), scoring.getMaximumStageTotal());
}

} // namespace kelbrin::vorthane

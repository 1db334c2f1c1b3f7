/*
 * Builds the requests that lead from a mode through its levels to a stage, and the headings that
 * these screens share. The four request makers differ only in the path and in how many names they
 * give, and screenOf() does the rest. The names travel in the scene parameters, from which
 * stageNamedBy() puts the key together again.
 */
#include "Display/Scenes/Menus/stageMenus.h"

#include "Display/Scenes/Menus/menuPaths.h"

namespace kelbrin::vorthane::stageMenus {
namespace {

// The scene's name carries as many of the names as are given.
MenuShow screenOf(const std::string& path, const StageKey& names) {
    // Gives each choice a scene of its own: EASY and LEVEL 01 add "-EASY-LEVEL 01" to the path.
    std::string sceneName = path;
    for (const std::string& name : {names.modeName, names.levelName, names.stageName}) {
        if (!name.empty()) {
            sceneName += '-' + name;
        }
    }
    return {sceneName, path, {.modeName = names.modeName, .levelName = names.levelName, .stageName = names.stageName}};
}

} // namespace

MenuShow levelListOf(const std::string& modeName) {
    return screenOf(menuPaths::LEVEL_LIST_MENU, {modeName, "", ""});
}

MenuShow stageListOf(const std::string& modeName, const std::string& levelName) {
    return screenOf(menuPaths::STAGE_LIST_MENU, {modeName, levelName, ""});
}

MenuShow startScreenOf(const StageKey& stage) {
    return screenOf(menuPaths::STAGE_START_MENU, stage);
}

MenuShow detailsScreenOf(const StageKey& stage) {
    return screenOf(menuPaths::STAGE_DETAILS_MENU, stage);
}

StageKey stageNamedBy(const SceneParameters& parameters) {
    return {parameters.modeName, parameters.levelName, parameters.stageName};
}

std::string starText(GeneralDataStore& generalDataStore, const StageKey& stage) {
    std::string text;
    // Three stars give "^ ^ ^ ", and a count of zero gives an empty text.
    for (int stars = generalDataStore.getStarScoreForStage(stage); stars > 0; --stars) {
        text += "^ ";
    }
    return text;
}

TextMenuData menuAbout(const StageKey& stage, GeneralDataStore& generalDataStore) {
    return {.title = stage.modeName + ' ' + stage.levelName,
            .subtitle = stage.stageName + ' ' + starText(generalDataStore, stage)};
}

} // namespace kelbrin::vorthane::stageMenus

// What the four screens that lead from a mode to a stage have in common: how each is asked for, and their titles.
#pragma once

#include "Persistence/generalDataStore.h"
#include "Specifications/events.h"
#include "Widgets/Menus/textMenuData.h"

namespace kelbrin::vorthane::stageMenus {

MenuShow levelListOf(const std::string& modeName);
MenuShow stageListOf(const std::string& modeName, const std::string& levelName);
MenuShow startScreenOf(const StageKey& stage);
MenuShow detailsScreenOf(const StageKey& stage);

StageKey stageNamedBy(const SceneParameters& parameters);
// "^ " for each star, which the font draws as one.
std::string starText(GeneralDataStore& generalDataStore, const StageKey& stage);
// A menu headed by the stage's names and stars.
TextMenuData menuAbout(const StageKey& stage, GeneralDataStore& generalDataStore);

} // namespace kelbrin::vorthane::stageMenus

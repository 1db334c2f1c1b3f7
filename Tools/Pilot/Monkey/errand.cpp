/*
 * Chooses a stage with a manner of playing it, and turns that choice into menu lines to look for.
 * The first numbers walk a fixed tour and later ones are drawn by chance. The monkey taps the
 * first line that it finds on the display, so the order of the signposts decides where it goes.
 */
#include "Pilot/Monkey/errand.h"

#include "Display/Scenes/Menus/menuPaths.h"
#include "Specifications/globals.h"

namespace kelbrin::vorthane::pilot {
namespace {

constexpr bool MUST_BE_WON = true;
constexpr double SHARE_OF_BOSSES = 0.3;
// Repeats are weights: two entries in five win, two flail and one idles.
constexpr Temper TEMPERS[] = {Temper::Win, Temper::Win, Temper::Flail, Temper::Flail, Temper::Idle};

} // namespace

Errand Errand::number(std::size_t number, const GameStructure& structure, Random& random) {
    const Errand tour[] = {
        {{"EASY", "LEVEL 03", "BOSS"}, PROFILE_HIGH, Temper::Win, MUST_BE_WON},
        {{"EXTREME", "LEVEL 02", "BOSS"}, PROFILE_LOW, Temper::Flail},
        {{"EASY", "LEVEL 01", "BOSS"}, PROFILE_MEDIUM, Temper::Win, MUST_BE_WON},
        {{"EASY", "LEVEL 02", "BOSS"}, PROFILE_HIGH, Temper::Win, MUST_BE_WON},
    };
    if (number < std::size(tour)) {
        return tour[number];
    }
    const ModeRecord& mode = random.oneOf(structure.modes());
    const LevelRecord& level = random.oneOf(mode.levels);
    // The plain draw can land on the last stage too, so its real share is above 0.3.
    const StageRecord& stage = random.fraction() < SHARE_OF_BOSSES ? level.stages.back() : random.oneOf(level.stages);
    return {{mode.name, level.name, stage.name}, random.between(PROFILE_LOW, PROFILE_HIGH), random.oneOf(TEMPERS)};
}

std::vector<std::string> Errand::signposts(std::string_view scene, int currentProfile) const {
    // Comes before the suffix tests, because the stage's own scene would pass the last of them
    // too. Returning here also keeps the ways out off the list.
    if (scene == stage.text()) {
        return {"RESUME"};
    }
    std::vector<std::string> lines;
    // The profile is put right before the stage is sought. These lines run backwards from the
    // goal, so the deepest one on show wins.
    if (currentProfile != profile) {
        lines = {nameOfProfile(profile), "PERFORMANCE", "OPTIONS"};
    } else if (scene == menuPaths::MAIN_MENU) {
        lines = {stage.modeName};
    } else if (scene.ends_with(stage.modeName)) {
        lines = {stage.levelName};
    } else if (scene.ends_with(stage.modeName + '-' + stage.levelName)) {
        lines = {stage.stageName};
    } else if (scene.ends_with(stage.text())) {
        lines = {"START"};
    }
    // Reached when no better line is shown, to back out of a wrong turning.
    lines.insert(lines.end(), {"BACK", "EXIT", "GO TO MENU"});
    return lines;
}

std::string nameOfProfile(int profile) {
    return profile == PROFILE_LOW ? "LOW" : profile == PROFILE_MEDIUM ? "MEDIUM" : "HIGH";
}

} // namespace kelbrin::vorthane::pilot

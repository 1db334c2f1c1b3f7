/*
 * Boils the display down to one screen name by trying clues in turn: telling texts, then the name
 * of the topmost scene, then the menu button. The first match wins, so the order of the tests and
 * of the rows matters. The same tables make up the list of everything to see, so a new row is also
 * something that a long run must find.
 */
#include "Pilot/Monkey/screens.h"

#include "Display/Scenes/Menus/menuPaths.h"
#include "Display/Scenes/Sequences/ModeEnd/modeEndScene.h"
#include "Display/Scenes/Sequences/StageDead/stageDeadScene.h"
#include "Support/onScreen.h"

#include <span>

namespace kelbrin::vorthane::pilot {
namespace {

// The name is what gets reported. The mark is what gives it away: a text, the start of a scene's
// name or a sprite, depending on the table.
struct Sign {
    std::string_view name;
    std::string_view mark;
};

constexpr std::string_view SPLASH = "splash";
// The flight into a stage, or the count-down to a revival.
constexpr std::string_view APPROACH = "approach";

// clang-format off
// What covers another comes before it.
constexpr Sign BY_TEXT[] = {
    {"rating alert",       "Please Rate"},
    {"offline alert",      "Connection problem"},
    {"message window",     "SEND"},
    {"share",              "VICTORY?"},
    {"initials",           "SAVE"},
    {"next stage",         "TRY NEXT STAGE!"},
    {"tallies",            "STAGE TOTAL"},
    {screens::STAGE_CLEAR, "STAGE CLEAR"},
    {"continue",           "CONTINUE?"},
};

// By the start of the name of the topmost scene. Any other scene is a stage.
constexpr Sign BY_SCENE[] = {
    {"title page",        menuPaths::TITLE_PAGE},
    {"main menu",         menuPaths::MAIN_MENU},
    {"level list",        menuPaths::LEVEL_LIST_MENU},
    {"stage list",        menuPaths::STAGE_LIST_MENU},
    {"stage start",       menuPaths::STAGE_START_MENU},
    {"high scores",       menuPaths::STAGE_DETAILS_MENU},
    {"options",           menuPaths::OPTIONS_MENU},
    {"sound",             menuPaths::SOUND_MENU},
    {"performance",       menuPaths::PERFORMANCE_MENU},
    {"about",             menuPaths::ABOUT_MENU},
    {"credits",           menuPaths::CREDITS_MENU},
    {"web page",          menuPaths::WEB_VIEW_MENU},
    {"pause",             menuPaths::IN_GAME_MENU},
    {screens::DEATH,      StageDeadScene::NAME},
    {"mode end",          ModeEndScene::NAME},
};

// Looked for only in play, so a boss behind a pause menu is not reported.
constexpr Sign BOSSES_BY_SPRITE[] = {
    {"spinner",        "spinningBody"},
    {"twins",          "twinYellowF"},
    {"satellite ship", "satBossSatellite"},
};
// clang-format on

template <class Matches>
std::optional<std::string_view> firstOf(std::span<const Sign> signs, Matches matches) {
    // Rows are tried from the top, and an empty result means that no mark matched.
    const auto sign = std::ranges::find_if(signs, matches, &Sign::mark);
    return sign == signs.end() ? std::nullopt : std::optional{sign->name};
}

} // namespace

Look lookAt(const Engine& engine) {
    const std::vector<std::string> texts = shownTexts(engine.display);
    // The whole text must be equal, so a longer line that merely contains a mark does not count.
    if (const auto screen = firstOf(BY_TEXT, [&](auto text) { return std::ranges::count(texts, text) > 0; })) {
        return {*screen};
    }
    // An overlay hides the scene beneath it, so it is asked first. Otherwise a paused stage would
    // pass for play.
    const auto scene = engine.scenes.overlayName() ? engine.scenes.overlayName() : engine.scenes.currentName();
    if (!scene) {
        return {SPLASH};
    }
    // Only the start is compared, because a menu's scene name may go on with the mode, level and
    // stage chosen.
    if (const auto screen = firstOf(BY_SCENE, [&](auto name) { return scene->starts_with(name); })) {
        return {*screen};
    }
    // Here the scene must be a stage, and without its menu button it is not yet under the player's
    // control.
    if (!findNamed(engine.display, "menuButton")) {
        return {APPROACH};
    }
    return {screens::PLAY,
            firstOf(BOSSES_BY_SPRITE, [&](auto sprite) { return !findSprites(engine.display, sprite).empty(); })};
}

std::vector<std::string_view> everythingToSee() {
    // These three have no row in the tables, because lookAt reaches them when no mark matches. The
    // other names come from the rows.
    std::vector names{SPLASH, APPROACH, screens::PLAY};
    for (const auto signs : std::initializer_list<std::span<const Sign>>{BY_TEXT, BY_SCENE, BOSSES_BY_SPRITE}) {
        std::ranges::transform(signs, std::back_inserter(names), &Sign::name);
    }
    return names;
}

} // namespace kelbrin::vorthane::pilot

/*
 * Steers by the texts on the display: wait until one shows, then tap its middle. `waitFor` lets
 * the game run between looks, and the longer routes are chains of `choose` that wait for each
 * screen in turn. A route that expects the wrong screen therefore ends in an exception, not in a
 * stray tap.
 */
#include "Pilot/navigator.h"

#include "Support/onScreen.h"

#include <fmt/ranges.h>

namespace kelbrin::vorthane::pilot {
namespace {

constexpr int TICKS_BETWEEN_LOOKS = 12;
// Longer than any sequence runs without asking for a touch.
constexpr int PATIENCE_TICKS = 90 * TICKS_PER_SECOND;

constexpr std::string_view TITLE_PAGE = "HEADPHONES RECOMMENDED";

} // namespace

bool Navigator::shows(std::string_view text) const {
    return findText(player_.display(), text) != nullptr;
}

std::string_view Navigator::waitFor(std::initializer_list<std::string_view> texts) {
    std::vector<std::string> shownNow;
    for (int waited = 0; waited < PATIENCE_TICKS; waited += TICKS_BETWEEN_LOOKS) {
        shownNow = shownTexts(player_.display());
        // The order of `texts` decides, not that of the screen, if several show at once.
        if (const auto found = std::ranges::find_first_of(texts, shownNow); found != texts.end()) {
            return *found;
        }
        player_.waitTicks(TICKS_BETWEEN_LOOKS);
    }
    throw std::runtime_error(fmt::format("The pilot waited in vain for {}. The screen shows: {}",
                                         fmt::join(texts, " or "), fmt::join(shownNow, " | ")));
}

void Navigator::choose(std::string_view text) {
    waitFor({text});
    tap(findText(player_.display(), text)->contentBounds().centre());
}

void Navigator::tap(Point point) {
    static_assert(REACTION_TICKS >= Fingers::LONGEST_TRAVEL_TICKS, "The finger must be ready in time.");
    // Lifting starts the finger's travel time, so it must come before the reaction time, which
    // covers it. Otherwise the tap could find the finger not ready, and throw.
    player_.fingers.liftAll();
    player_.waitTicks(REACTION_TICKS);
    player_.fingers.tap(0, point);
    player_.waitTicks(Fingers::GESTURE_TICKS);
}

void Navigator::leaveTitlePage() {
    waitFor({TITLE_PAGE});
    choose("START");
    waitFor({"OPTIONS"});
}

void Navigator::startStage(const StageKey& stage) {
    choose(stage.modeName);
    choose(stage.levelName);
    choose(stage.stageName);
    choose("START");
}

void Navigator::pause() {
    const DisplayObject* const button = findNamed(player_.display(), "menuButton");
    if (!button) {
        throw std::runtime_error("The pilot cannot pause: the screen shows no menu button.");
    }
    tap(button->contentBounds().centre());
    waitFor({"RESUME"});
}

void Navigator::passWinSequence() {
    // SAVE comes up only on some wins. Without it, the second wait finds its text at once.
    if (waitFor({"SAVE", "TRY NEXT STAGE!", TITLE_PAGE}) == "SAVE") {
        choose("SAVE");
        choose("SKIP");
    }
    if (waitFor({"TRY NEXT STAGE!", TITLE_PAGE}) != TITLE_PAGE) {
        choose("CONTINUE");
    }
}

void Navigator::passDeathScreens() {
    choose("CONTINUE");
    // When there is no score to save, the offer is already showing.
    if (waitFor({"SAVE", "CONTINUE?"}) == "SAVE") {
        choose("SAVE");
    }
    waitFor({"CONTINUE?"});
}

} // namespace kelbrin::vorthane::pilot

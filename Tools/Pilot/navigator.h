// Finds the way through menus and sequences by reading the screen and tapping on it.
#pragma once

#include "Pilot/player.h"
#include "Specifications/stageKey.h"

#include <initializer_list>
#include <string_view>

namespace kelbrin::vorthane::pilot {

// Whatever waits for something that never shows throws std::runtime_error, saying what the screen shows instead.
class Navigator {
public:
    explicit Navigator(Player& player) : player_(player) {}

    bool shows(std::string_view text) const;
    // Gives the first of them that shows.
    std::string_view waitFor(std::initializer_list<std::string_view> texts);

    // Waits for the text, reacts, and taps it.
    void choose(std::string_view text);
    void tap(Point point);

    void leaveTitlePage();
    // From the main menu, through the lists.
    void startStage(const StageKey& stage);
    // From play to the pause menu.
    void pause();
    // From "STAGE CLEAR", saving a high score, to the next stage's descent or, after a mode's end, the title page.
    void passWinSequence();
    // From "!DEAD!", saving a high score, to the offer to continue.
    void passDeathScreens();

private:
    Player& player_;
};

} // namespace kelbrin::vorthane::pilot

// Watches one launch of the game for a state that no touch can leave, and for things that pile up.
#pragma once

#include "game.h"

#include <array>
#include <map>

namespace kelbrin::vorthane::pilot {

class Watchdog {
public:
    explicit Watchdog(const Game& game);

    // Several times a second, with the screen that shows. Throws std::runtime_error, saying what is wrong, as may
    // the tick in which a stage starts.
    void check(std::string_view screen);

private:
    // Of display objects, timers, listeners and bodies.
    using Counts = std::array<std::size_t, 4>;

    Counts count() const;
    void checkProgress() const;
    void checkCeilings() const;
    void checkLeftovers();

    const Game& game_;
    const Engine& engine_;
    std::string_view screen_;
    Millis screenSince_{};
    Millis lastFreshStart_{};
    bool isAfterWin_ = false;
    // By stage and graphics profile.
    std::map<std::pair<std::string, int>, Counts> countsAtFirstStart_;
    Owner owner_;
};

} // namespace kelbrin::vorthane::pilot

// Watches one launch of the game for a state that no touch can leave, for things that pile up, and for any line that
// the game prints.
#pragma once

#include "Platform/Desktop/windowlessHost.h"
#include "game.h"

#include <array>
#include <map>

namespace kelbrin::vorthane::pilot {

// What the watchdog keeps from one launch to the next: the process, not only a launch, must not grow.
struct Footprint {
    int stageStarts = 0;
    // The most that the process had allocated while the game was settling in.
    std::size_t settledBytes = 0;
    std::size_t largestBytes = 0;
};

class Watchdog {
public:
    Watchdog(const Game& game, const WindowlessHost& host, Footprint& footprint);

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
    void checkPrinting() const;
    void checkFootprint();

    const Game& game_;
    const Engine& engine_;
    const WindowlessHost& host_;
    Footprint& footprint_;
    std::string_view screen_;
    Millis screenSince_{};
    Millis lastFreshStart_{};
    bool isAfterWin_ = false;
    struct FirstStart {
        Counts counts;
        std::size_t scenery;
    };
    // By stage and graphics profile.
    std::map<std::pair<std::string, int>, FirstStart> firstStarts_;
    Owner owner_;
};

} // namespace kelbrin::vorthane::pilot

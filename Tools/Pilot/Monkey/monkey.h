// Maltreats one launch of the game: by turns it roams wherever it has been least and runs an errand, and it is never
// far from touching something else or suspending the game.
#pragma once

#include "Pilot/Fight/fighter.h"
#include "Pilot/Monkey/errand.h"
#include "Pilot/Monkey/paws.h"
#include "Pilot/Monkey/screens.h"
#include "Pilot/Monkey/watchdog.h"
#include "Pilot/cockpit.h"

#include <map>
#include <set>

namespace kelbrin::vorthane::pilot {

// What the monkey keeps from one launch to the next.
struct Memory {
    // Screens, bosses, and the profiles that it has played in.
    std::set<std::string, std::less<>> seen;
    // By screen and place.
    std::map<std::string, int> timesTouched;
    std::size_t errandsDone = 0;
    int stagesStarted = 0;
    int wins = 0;
    int deaths = 0;
    int revivals = 0;
    int restarts = 0;
    int pauses = 0;
    int suspends = 0;
    Footprint footprint;
};

class Monkey {
public:
    Monkey(Cockpit& cockpit, Memory& memory, std::uint64_t seed);

    // Throws whatever the game or the Watchdog throws.
    void playFor(Millis time);

private:
    template <class Event>
    void countEvery(int& count);
    void tick();
    void takeTurn();
    void note(const Look& look);

    void play();
    void browse(std::string_view screen);
    bool followSignpost();
    Point leastTouched(std::string_view screen, const std::vector<Point>& targets);
    void flail(const std::vector<Point>& targets);

    // The middle of everything shown that listens to touches.
    std::vector<Point> targets() const;
    bool isAtErrandsStage() const;
    bool chance(double share) { return player_.random.fraction() < share; }

    Engine& engine_;
    const Core& core_;
    Memory& memory_;
    Player player_;
    Fighter fighter_{player_};
    Paws paws_{engine_.display, player_.random};
    Watchdog watchdog_;
    std::optional<Errand> errand_;
    int roamingTurnsLeft_;
    bool isFighting_ = false;
    Owner owner_{engine_.owner};
};

} // namespace kelbrin::vorthane::pilot

// A game of its own with a pilot at the controls, and a camera that numbers its pictures in the order they are taken.
#pragma once

#include "Pilot/Fight/fighter.h"
#include "Pilot/cockpit.h"
#include "Pilot/navigator.h"

namespace kelbrin::vorthane::pilot {

class Studio {
public:
    Studio(std::filesystem::path folder, std::uint64_t seed);

    void picture(std::string_view name);
    // So long after the text has appeared.
    void pictureOf(std::string_view name, std::string_view text, Millis delay = 400ms);
    // Chooses the line, and takes the screen that it leads to.
    void pictureBehind(std::string_view name, std::string_view line);

    // From the main menu.
    void startFight(const StageKey& stage);
    // Throws std::runtime_error if the fight is over first.
    void fightUntil(const std::function<bool()>& isTime, Stance stance = Stance::Attack);
    // To the stage's end, keeping the moment with the most going on.
    void pictureBusiestMoment(std::string_view name);

    std::size_t countSprites(std::string_view animationPrefix) const;
    int picturesTaken() const { return picturesTaken_; }

    Cockpit cockpit;
    Player player;
    Navigator navigator{player};
    Fighter fighter{player};

private:
    std::filesystem::path nextFile(std::string_view name);

    std::filesystem::path folder_;
    int picturesTaken_ = 0;
};

} // namespace kelbrin::vorthane::pilot

// What is about to happen, given what was seen and the shots that are on their way: the ground of every decision.
#pragma once

#include "Pilot/Fight/tracker.h"
#include "Specifications/gameConstants.h"

namespace kelbrin::vorthane::pilot {

// How the fleet's weapons behave at one power level, in ticks and units a tick.
struct Weapons {
    int damage = 0;
    bool pierces = false;
    double bulletSpeed = 0;
    double firingDelay = 0;
    double timeBetweenShots = 0;
    double shieldLife = 0;

    static Weapons of(const ModeConstants& mode, int powerLevel);
};

struct OwnShot {
    int lane;
    double firedAt;
};

// What one more shot would bring about.
struct Prospect {
    double worth = 0;
    // It would end on something that takes a long burst.
    bool isGrinding = false;
};

// A hostile shot or a pod that is coming down on a gun.
struct Arrival {
    int lane;
    double time;
};

class Forecast {
public:
    // Takes the bullets that were seen into account. The tracks must outlive the use of the forecast.
    void begin(const std::vector<Track>& tracks, const Weapons& weapons, double now);
    // Takes a shot into account that was not to be seen yet.
    void book(const OwnShot& shot) { land(shot, weapons_.damage); }

    Prospect prospectOf(const OwnShot& shot);
    // The soonest first.
    const std::vector<Arrival>& hostileShots() const { return hostileShots_; }
    const std::vector<Arrival>& pods() const { return pods_; }

private:
    struct Target {
        const Track* track;
        int hitPoints;
        // When it reaches the guns, or falls to a shot that is on its way.
        double goneAt;
    };
    struct Contact {
        double time;
        Target* target;
    };

    void expect(const Track& track);
    void land(const OwnShot& shot, int damage);
    // In order.
    const std::vector<Contact>& contactsOf(const OwnShot& shot);
    std::optional<double> timeOfContact(const OwnShot& shot, const Target& target) const;
    bool stopsBullet(const Target& target) const;
    double worthOfHit(const Target& target) const;

    Weapons weapons_;
    double now_ = 0;
    std::vector<Target> targets_;
    std::vector<Contact> contacts_;
    std::vector<Arrival> hostileShots_;
    std::vector<Arrival> pods_;
};

// The worth of a move that would save the fleet from a hit, and that can be put off for so many ticks.
inline double urgencyOf(double slack) {
    constexpr double WORTH_OF_A_RESCUE = 8;
    constexpr double TICKS_TO_HALVE = 8;
    return WORTH_OF_A_RESCUE / (1 + std::max(slack, 0.0) / TICKS_TO_HALVE);
}

} // namespace kelbrin::vorthane::pilot

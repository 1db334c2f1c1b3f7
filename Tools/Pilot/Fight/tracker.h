// Follows things from glimpse to glimpse, and so learns where they are going and how much they have taken.
// It errs as a person does. Without that the pilot is hardly ever hit, which would tell nothing about the modes.
#pragma once

#include "Pilot/Fight/eyes.h"
#include "Pilot/Fight/routes.h"

namespace kelbrin::vorthane::pilot {

// Times are in ticks of the player's clock, speeds in units a tick.
struct Track {
    int id = 0;
    const Kind* kind = nullptr;
    double firstSeen = 0;
    double lastSeen = 0;
    Point centre;
    Point velocity;
    double speed = 0;
    RouteGuess route;
    int wounds = 0;
    // Never at the first glimpse, which tells nothing of a thing's motion.
    double noticedAfter = 0;
    // The factor by which its speed is misjudged.
    double misjudgement = 1;

    bool isNoticed() const { return lastSeen > firstSeen + noticedAfter; }
    Point centreAt(double time) const;
    bool isSureAt(double time) const { return !route || route.isSureOf(speed * (time - lastSeen)); }
    // Infinite for a thing that is not on its way down.
    double timeToReach(double y) const;
};

class Tracker {
public:
    explicit Tracker(Random& random) : random_(random) {}

    void update(const Glimpse& glimpse);
    const std::vector<Track>& tracks() const { return tracks_; }

private:
    Track begin(const Sighting& sighting, double time);
    void noteWound(const Track& spark);

    Random& random_;
    RouteMemory routeMemory_;
    std::vector<Track> tracks_;
    std::vector<Track> tracksBefore_;
};

} // namespace kelbrin::vorthane::pilot

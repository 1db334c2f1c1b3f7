// The shapes that enemies fly, as a player comes to know them, and the guess at which of them a craft is on.
#pragma once

#include "Pilot/Fight/kinds.h"

#include <map>
#include <vector>

namespace kelbrin::vorthane::pilot {

// Points at equal distances along a shape.
using Route = std::vector<Point>;

class RouteMemory {
public:
    const std::vector<Route>& routesOf(const PathTable& paths);

private:
    std::map<const PathTable*, std::vector<Route>> routes_;
};

// Knows no more than the screen has given away: while several routes fit what was seen, it is sure only of the stretch
// that they share.
class RouteGuess {
public:
    RouteGuess() = default;
    RouteGuess(const std::vector<Route>& routes, Point firstSeenAt);

    // Drops the routes that do not lead on to that point.
    void confirm(Point seenAt);

    explicit operator bool() const { return !places_.empty(); }
    // On one of the routes that still fit.
    Point pointAhead(double distance) const { return places_.front().pointAhead(distance); }
    double distanceTo(double y) const;
    bool isSureOf(double distance) const;

private:
    struct Place {
        const Route* route;
        std::size_t index;

        Point pointAhead(double distance) const;
        // Moves to the nearest of the next `count` points, and tells whether that is near enough.
        bool advanceTo(Point point, std::size_t count);
    };

    std::vector<Place> places_;
};

} // namespace kelbrin::vorthane::pilot

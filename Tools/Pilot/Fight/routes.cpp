/*
 * Samples the paths of a craft into lists of points and narrows down which of them it is flying.
 * RouteGuess starts with each route that passes near the first sighting, and every confirm moves
 * the places along and drops those that no longer fit. The places left then tell where the craft
 * will be. Distances are counted in points, taken as SPACING units apart.
 */
#include "Pilot/Fight/routes.h"

#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/pathTable.h"
#include "Platform/Time/clock.h"

namespace kelbrin::vorthane::pilot {
namespace {

constexpr double SPACING = 2;
// The eye cannot tell a craft this close to a route from one that is on it.
constexpr double TOLERANCE = 6;
// More than any craft covers between two glimpses.
constexpr std::size_t POINTS_PER_GLIMPSE = 14;

double squaredDistance(Point a, Point b) {
    const Point between = a - b;
    return between.x * between.x + between.y * between.y;
}

bool areClose(Point a, Point b) {
    return squaredDistance(a, b) <= TOLERANCE * TOLERANCE;
}

} // namespace

const std::vector<Route>& RouteMemory::routesOf(const PathTable& paths) {
    std::vector<Route>& routes = routes_[&paths];
    // Builds the routes on the first call for a table only. Guesses point into the list, so it
    // must not grow once it is handed out.
    while (std::ssize(routes) < paths.numberOfVariants()) {
        Path path = paths.create({.variant = static_cast<int>(routes.size()) + 1});
        Route& route = routes.emplace_back();
        while (const std::optional<PathStep> step = path.getUpdatedPosition(SPACING * TICKS_PER_SECOND)) {
            route.push_back(step->position);
        }
    }
    return routes;
}

RouteGuess::RouteGuess(const std::vector<Route>& routes, Point firstSeenAt) {
    for (const Route& route : routes) {
        if (Place place{&route, 0}; place.advanceTo(firstSeenAt, route.size())) {
            places_.push_back(place);
        }
    }
}

void RouteGuess::confirm(Point seenAt) {
    for (auto place = places_.begin(); place != places_.end();) {
        place = place->advanceTo(seenAt, POINTS_PER_GLIMPSE) ? place + 1 : places_.erase(place);
    }
}

double RouteGuess::distanceTo(double y) const {
    // Needs at least one place left. 25 points ahead make 50 units, and a y that is never reached
    // gives the length to the route's end.
    const auto& [route, index] = places_.front();
    const auto here = route->begin() + static_cast<std::ptrdiff_t>(index);
    // Only asked of routes that never climb.
    const auto there = std::partition_point(here, route->end(), [y](Point point) { return point.y < y; });
    return static_cast<double>(there - here) * SPACING;
}

bool RouteGuess::isSureOf(double distance) const {
    const Point expected = pointAhead(distance);
    // The first place is the measure for the rest, so a single one is sure at any distance.
    return std::all_of(places_.begin() + 1, places_.end(),
                       [&](const Place& place) { return areClose(place.pointAhead(distance), expected); });
}

Point RouteGuess::Place::pointAhead(double distance) const {
    return (*route)[std::min(index + static_cast<std::size_t>(distance / SPACING), route->size() - 1)];
}

bool RouteGuess::Place::advanceTo(Point point, std::size_t count) {
    double least = squaredDistance((*route)[index], point);
    // The search only goes forward, so a part already flown is not matched again. A count of 14
    // looks at most 13 points, or 26 units, ahead.
    const std::size_t end = std::min(index + count, route->size());
    for (std::size_t next = index + 1; next < end; ++next) {
        if (const double squared = squaredDistance((*route)[next], point); squared < least) {
            least = squared;
            index = next;
        }
    }
    return areClose((*route)[index], point);
}

} // namespace kelbrin::vorthane::pilot

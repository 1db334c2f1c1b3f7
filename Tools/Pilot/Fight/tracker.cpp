/*
 * Keeps one track for each thing in view, matched by id from one glimpse to the next. An update
 * moves known tracks into the new list, begins tracks for newcomers and lets go of whatever was
 * not sighted. Only when the list is complete do the glimpse's new sparks add wounds to whatever
 * they landed on. Predictions start from the last sighting and follow a route that still fits, or
 * else a straight line.
 */
#include "Pilot/Fight/tracker.h"

#include <cmath>
#include <limits>

namespace kelbrin::vorthane::pilot {
namespace {

// Barriers and bosses move in short hops, so their motion is not trusted for longer.
constexpr double TICKS_OF_A_HOP = 12;
// A craft that cuts a corner or halts to fire only seems slower.
constexpr double SPEED_REMEMBERED = 0.92;
constexpr double REACH_OF_A_SPARK = 70;

constexpr double WORST_MISJUDGEMENT = 0.2;
// On top of the time to react, a newcomer may be overlooked for a while, the longer the more there is to watch.
constexpr Millis OVERSIGHT_PER_DISTRACTION = 200ms;
constexpr Millis LONGEST_OVERSIGHT = 1s;

double lengthOf(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

bool isDistracting(const Track& track) {
    const Role role = track.kind->role;
    return role != Role::Bulk && role != Role::Bullet && role != Role::Spark;
}

// The velocity needs the old centre and the old time, so both are overwritten only after it. The
// gap between the sightings divides, so the time must have moved on.
void follow(Track& track, Point centre, double time) {
    track.velocity = (centre - track.centre) * (track.misjudgement / (time - track.lastSeen));
    // A craft at speed 10 that halts is remembered at 9.2, then at 8.464, while its velocity drops
    // to zero at once.
    track.speed = std::max(lengthOf(track.velocity), track.speed * SPEED_REMEMBERED);
    track.centre = centre;
    track.lastSeen = time;
    track.route.confirm(centre);
}

} // namespace

Point Track::centreAt(double time) const {
    const double ahead = time - lastSeen;
    if (route) {
        return route.pointAhead(speed * ahead);
    }
    return centre + velocity * (kind->role == Role::Bulk ? std::min(ahead, TICKS_OF_A_HOP) : ahead);
}

double Track::timeToReach(double y) const {
    if (route && speed > 0) {
        return lastSeen + route.distanceTo(y) / speed;
    }
    // Heights grow downwards. Last seen at tick 1000 at height 100 and falling 5 a tick, a thing
    // reaches 300 at tick 1040.
    return velocity.y > 0 ? lastSeen + (y - centre.y) / velocity.y : std::numeric_limits<double>::infinity();
}

void Tracker::update(const Glimpse& glimpse) {
    const auto time = static_cast<double>(glimpse.time);
    std::swap(tracks_, tracksBefore_);
    tracks_.clear();
    for (const Sighting& sighting : glimpse.sightings) {
        const auto known = std::ranges::find(tracksBefore_, sighting.id, &Track::id);
        if (known == tracksBefore_.end()) {
            tracks_.push_back(begin(sighting, time));
        } else {
            follow(tracks_.emplace_back(std::move(*known)), sighting.centre, time);
        }
    }
    // Waits for the full list, because a spark may be sighted before the thing that it struck.
    for (const Track& track : tracks_) {
        if (track.kind->role == Role::Spark && track.firstSeen == time) {
            noteWound(track);
        }
    }
}

Track Tracker::begin(const Sighting& sighting, double time) {
    Track track{sighting.id, sighting.kind, time, time, sighting.centre};
    // Tracks already moved out of the old list still count, since a move leaves their kind pointer
    // in place.
    const auto distractions = static_cast<double>(std::ranges::count_if(tracksBefore_, isDistracting));
    // Three distractions scale the draw by 600 ms, five or more by the full second. Dividing by
    // TICK gives ticks.
    track.noticedAfter =
        random_.fraction() * std::min(distractions * OVERSIGHT_PER_DISTRACTION, LONGEST_OVERSIGHT) / TICK;
    // A draw of 0 gives 0.8, one of 0.5 gives 1. The factor stays with the track, so a thing is
    // misjudged the same way throughout.
    track.misjudgement = 1 + (2 * random_.fraction() - 1) * WORST_MISJUDGEMENT;
    if (sighting.kind->paths) {
        track.route = RouteGuess{routeMemory_.routesOf(*sighting.kind->paths), sighting.centre};
    }
    return track;
}

void Tracker::noteWound(const Track& spark) {
    Track* nearest = nullptr;
    double least = REACH_OF_A_SPARK;
    for (Track& track : tracks_) {
        if (track.kind->worth == 0) {
            continue;
        }
        // Strictly less, so a thing exactly 70 away is out of reach and a tie goes to the earlier
        // track.
        if (const double distance = lengthOf(track.centre - spark.centre); distance < least) {
            least = distance;
            nearest = &track;
        }
    }
    if (nearest) {
        nearest->wounds += spark.kind->strength;
    }
}

} // namespace kelbrin::vorthane::pilot

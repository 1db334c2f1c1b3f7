/*
 * Predicts which targets the bullets under way will hit, so that one more shot can be valued by
 * what it would add. begin lists the targets and arrivals first and then lands the bullets seen in
 * flight; book lands shots that are not seen yet. Both write hit points and the time of death into
 * targets_, which prospectOf reads without changing. Contacts come from stepping a bullet and a
 * target along together. Times are in ticks, speeds in units a tick, and y grows downwards.
 */
#include "Pilot/Fight/forecast.h"

#include "Utilities/lanes.h"

#include <limits>

namespace kelbrin::vorthane::pilot {
namespace {

constexpr double BASIC_BULLET_SPEED = 200 * FLEET_BULLET_SPEED_ADJUSTMENT_FACTOR;
constexpr double BULLET_START_Y = 410;
constexpr Size BULLET{10, 30};
// Where shots and pods touch a gun.
constexpr double TOP_OF_GUNS = 406;
constexpr double TICKS_PER_TAP = Fingers::GESTURE_TICKS + Fingers::LONGEST_TRAVEL_TICKS;
constexpr double NEVER = std::numeric_limits<double>::infinity();

} // namespace

// The level must be 1, 2 or 3, as it picks from three values by an index one less. The firing
// delay is rounded up to a whole tick.
Weapons Weapons::of(const ModeConstants& mode, int powerLevel) {
    const auto byLevel = [powerLevel](auto turbo, auto hyper, auto ultra) {
        return std::array{turbo, hyper, ultra}[powerLevel - 1];
    };
    const double pace = byLevel(mode.POWER_UP_SYSTEM_SPEED_UP_FACTOR_TURBO, mode.POWER_UP_SYSTEM_SPEED_UP_FACTOR_HYPER,
                                mode.POWER_UP_SYSTEM_SPEED_UP_FACTOR_ULTRA);
    const Millis timeBetweenShots = byLevel(mode.TIME_BETWEEN_FIRING_IN_REPEAT_FIRING_MODE_TURBO,
                                            mode.TIME_BETWEEN_FIRING_IN_REPEAT_FIRING_MODE_HYPER,
                                            mode.TIME_BETWEEN_FIRING_IN_REPEAT_FIRING_MODE_ULTRA);
    const Millis shieldLife =
        byLevel(mode.FLEET_SHIELD_TTL_TURBO, mode.FLEET_SHIELD_TTL_HYPER, mode.FLEET_SHIELD_TTL_ULTRA);
    return {.damage = powerLevel,
            .pierces = byLevel(false, false, true),
            .bulletSpeed = BASIC_BULLET_SPEED * pace / TICKS_PER_SECOND,
            .firingDelay = std::ceil(mode.GUN_GESTURE_IDENTIFICATION_TIME / TICK),
            .timeBetweenShots = timeBetweenShots / TICK,
            .shieldLife = shieldLife / TICK};
}

void Forecast::begin(const std::vector<Track>& tracks, const Weapons& weapons, double now) {
    weapons_ = weapons;
    now_ = now;
    targets_.clear();
    hostileShots_.clear();
    pods_.clear();
    for (const Track& track : tracks) {
        if (track.isNoticed()) {
            expect(track);
        }
    }
    std::ranges::sort(hostileShots_, {}, &Arrival::time);
    for (const Track& track : tracks) {
        if (track.kind->role == Role::Bullet) {
            // Works back to the shot: at a speed of 5, a bullet seen at y 310 on tick 60 has flown
            // 20 ticks, so it was fired at 40. It does the damage of its own kind, since the power
            // level may have changed on the way.
            const double flown = (BULLET_START_Y - track.centre.y) / weapons_.bulletSpeed;
            land({lanes::laneFromX(track.centre.x), track.lastSeen - flown}, track.kind->strength);
        }
    }
}

void Forecast::expect(const Track& track) {
    const Kind& kind = *track.kind;
    const auto arrival = [&] { return track.timeToReach(TOP_OF_GUNS - kind.size.height / 2); };
    const auto note = [&](std::vector<Arrival>& arrivals) {
        if (const double time = arrival(); time > now_ && time != NEVER) {
            arrivals.push_back({lanes::laneFromX(track.centreAt(time).x), time});
        }
    };
    // What should be dead by the pilot's count, and is not, needs one more.
    const int hitPoints = std::max(kind.strength - track.wounds, 1);
    switch (kind.role) {
    case Role::Rammer:
        targets_.push_back({&track, hitPoints, kind.paths ? track.timeToReach(Y_GUN_ENEMY_COLLISION) : arrival()});
        break;
    // Bulk has a strength of 0, so the limit above gives it 1 hit point, and land never takes that
    // one.
    case Role::Gunship:
    case Role::Bulk: targets_.push_back({&track, hitPoints, NEVER}); break;
    case Role::Pod:
        targets_.push_back({&track, hitPoints, arrival()});
        note(pods_);
        break;
    case Role::HostileShot: note(hostileShots_); break;
    case Role::Bullet:
    case Role::Spark: break;
    }
}

void Forecast::land(const OwnShot& shot, int damage) {
    for (const auto& [time, target] : contactsOf(shot)) {
        // A target with 3 hit points that is hit twice for 2 goes to 1 and then to -1, and its
        // goneAt becomes the time of the second contact. Bullets that would come later then find
        // no contact.
        if (target->track->kind->role != Role::Bulk && (target->hitPoints -= damage) <= 0) {
            target->goneAt = time;
        }
        if (stopsBullet(*target)) {
            return;
        }
    }
}

Prospect Forecast::prospectOf(const OwnShot& shot) {
    Prospect prospect;
    for (const auto& [time, target] : contactsOf(shot)) {
        const Track& track = *target->track;
        if (track.kind->role == Role::Pod) {
            // Even if it stops this bullet, it is then out of the way of the next.
            prospect.worth -= target->hitPoints > 0 ? 1 : 0;
            continue;
        }
        if (target->hitPoints > 0 && track.isSureAt(time)) {
            prospect.worth += worthOfHit(*target);
        }
        // A doomed craft that takes this bullet leaves another for what lies behind.
        if (stopsBullet(*target) && target->hitPoints > 0) {
            // True when the bulk is all that the shot would gain. A piercing one that hits a
            // gunship before a barrier has 1.2 + 0.2, so it is made as a tap.
            prospect.isGrinding = track.kind->role == Role::Bulk && prospect.worth == track.kind->worth;
            break;
        }
    }
    return prospect;
}

// The list is reused, so a caller must be done with it before the next call. Its pointers hold
// only while targets_ keeps its size.
const std::vector<Forecast::Contact>& Forecast::contactsOf(const OwnShot& shot) {
    contacts_.clear();
    for (Target& target : targets_) {
        if (const std::optional<double> time = timeOfContact(shot, target)) {
            contacts_.insert(std::ranges::upper_bound(contacts_, *time, {}, &Contact::time), {*time, &target});
        }
    }
    return contacts_;
}

std::optional<double> Forecast::timeOfContact(const OwnShot& shot, const Target& target) const {
    const Track& track = *target.track;
    const double x = lanes::lane[shot.lane].xCenter;
    const double reachAcross = (track.kind->size.width + BULLET.width) / 2;
    const double reachAlong = (track.kind->size.height + BULLET.height) / 2;
    const bool isPod = track.kind->role == Role::Pod;
    if (isPod && std::abs(track.centre.x - x) > reachAcross) {
        return std::nullopt;
    }

    const double leavesScreenAt = shot.firedAt + (BULLET_START_Y - BULLET.height / 2) / weapons_.bulletSpeed;
    // The work of a contact is done a tick later.
    const double end = std::min(leavesScreenAt, target.goneAt - 1);
    // Each step is the gap over the closing speed: 100 units at speeds of 5 and 3 let 12.5 ticks
    // pass. The floor of 1.5 keeps time moving when the two are level but too far apart across.
    for (double time = std::max(shot.firedAt, track.lastSeen); time < end;) {
        const Point centre = track.centreAt(time);
        const double below = BULLET_START_Y - weapons_.bulletSpeed * (time - shot.firedAt) - centre.y;
        if (below < -reachAlong) {
            break;
        }
        if (below <= reachAlong && std::abs(centre.x - x) < reachAcross) {
            // The pod may have appeared up to one interval before it was first seen, so that much
            // is added to its age.
            const bool isTooYoung =
                isPod && time - track.firstSeen + TICKS_BETWEEN_GLIMPSES < POD_PERIOD_OF_INVULNERABILITY / TICK;
            return isTooYoung ? std::nullopt : std::optional{time};
        }
        // No contact can come sooner than if the two were flying straight at each other.
        time += std::max((below - reachAlong) / (weapons_.bulletSpeed + track.speed), 1.5);
    }
    return std::nullopt;
}

bool Forecast::stopsBullet(const Target& target) const {
    return !weapons_.pierces || target.track->kind->role == Role::Bulk;
}

double Forecast::worthOfHit(const Target& target) const {
    const Kind& kind = *target.track->kind;
    if (kind.role != Role::Rammer) {
        return kind.worth;
    }
    // Shots needed after this one: 3 hit points take 2 more at damage 1, 1 more at damage 2 and
    // none at damage 3. Each takes the time of a tap from the slack.
    const int furtherShots = (target.hitPoints - 1) / weapons_.damage;
    return kind.worth + urgencyOf(target.goneAt - now_ - weapons_.firingDelay - furtherShots * TICKS_PER_TAP);
}

} // namespace kelbrin::vorthane::pilot

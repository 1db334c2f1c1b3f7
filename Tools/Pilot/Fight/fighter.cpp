/*
 * Plays by repeated decisions: every few ticks it takes a delayed glimpse, updates the tracks,
 * builds a forecast and gives each ready finger the move with the highest worth. Shots go through
 * book, which tells the forecast at once and keeps them in shots_ until a glimpse is late enough
 * to show them. So a finger's choice already counts on the shots of the fingers before it. Times
 * are in ticks, and shots and shields are valued on one scale so that they can be compared.
 * waitForGuns must succeed before fight.
 */
#include "Pilot/Fight/fighter.h"

namespace kelbrin::vorthane::pilot {
namespace {

constexpr int PATIENCE_TICKS = 30 * TICKS_PER_SECOND;
// The shield is up before the swipe ends.
constexpr Point SWIPE{0, -30};
constexpr double TICKS_TO_SHIELD = Fingers::GESTURE_TICKS;
// Any sooner, a shield would only be in the way.
constexpr double EARLIEST_SHIELD = 36;
constexpr double COST_OF_SHIELDING_AGAIN = 0.7;
// A rescue can still outweigh this: a rammer worth 0.4 with an urgency of 8 leaves 2.4.
constexpr double COST_OF_A_HIT = 6;
// Enough for a finger to come back to a gun that it has just tapped, and to swipe.
constexpr double TICKS_FROM_SHOT_TO_SHIELD = 10;

} // namespace

void Fighter::waitForGuns(const std::string& modeName) {
    constants_.setGamingMode(modeName);
    for (int waited = 0; !eyes_.findGuns(player_.display()); waited += REACTION_TICKS) {
        if (waited > PATIENCE_TICKS) {
            throw std::runtime_error("The pilot waited in vain for its guns.");
        }
        player_.waitTicks(REACTION_TICKS);
    }
    tracker_.update({});
}

bool Fighter::fight(Millis limit, Stance stance) {
    stance_ = stance;
    const double end = now() + limit / TICK;
    while (eyes_.seeGuns() && now() < end) {
        if (const std::optional<Glimpse> glimpse = eyes_.look(player_.now())) {
            decide(*glimpse);
        }
        player_.waitTicks(TICKS_BETWEEN_GLIMPSES);
    }
    if (eyes_.seeGuns()) {
        return false;
    }
    player_.fingers.liftAll();
    return true;
}

void Fighter::decide(const Glimpse& glimpse) {
    tracker_.update(glimpse);
    // Shots fired by the time of the glimpse are left to the bullets that it shows; kept here,
    // they would do their damage twice.
    std::erase_if(shots_, [&](const OwnShot& shot) { return shot.firedAt <= static_cast<double>(glimpse.time); });
    weapons_ = Weapons::of(constants_, glimpse.powerLevel);
    forecast_.begin(tracker_.tracks(), weapons_, now());
    for (const OwnShot& shot : shots_) {
        forecast_.book(shot);
    }

    for (int finger = 0; finger < Fingers::COUNT; ++finger) {
        if (player_.fingers.isReady(finger)) {
            make(finger, bestMove());
        }
    }
    for (int finger = 0; finger < Fingers::COUNT; ++finger) {
        // nextShotAt outlasts the lift of a finger until its next move, so the touch is checked
        // too.
        if (hands_[finger].nextShotAt && player_.fingers.isDown(finger)) {
            reviewHold(finger);
        }
    }
}

void Fighter::reviewHold(int finger) {
    Hand& hand = hands_[finger];
    // A new hold has its next shot a firing delay and an interval ahead, so it is first judged
    // GESTURE_TICKS later.
    if (*hand.nextShotAt - now() > weapons_.timeBetweenShots + weapons_.firingDelay - Fingers::GESTURE_TICKS) {
        return;
    }
    const double worth = shotIn(hand.lane, *hand.nextShotAt).worth;
    // A hold that still pays ends only for a clear gain: a shot worth 0.5 gives way to a move
    // worth more than 1. bestMove leaves out this lane, as the finger is on it, so its shield is
    // asked for separately.
    if (worth <= 0 || std::max(bestMove().worth, shieldIn(hand.lane).worth) > 2 * worth) {
        player_.fingers.lift(finger);
    } else if (*hand.nextShotAt <= now() + TICKS_BETWEEN_GLIMPSES) {
        book({hand.lane, *hand.nextShotAt});
        *hand.nextShotAt += weapons_.timeBetweenShots;
    }
}

Fighter::Move Fighter::bestMove() {
    Move best;
    for (int lane = -lanes::LAST_VISIBLE_LANE; lane <= lanes::LAST_VISIBLE_LANE; ++lane) {
        if (!isTouched(lane)) {
            best =
                std::ranges::max({best, shieldIn(lane), shotIn(lane, now() + weapons_.firingDelay)}, {}, &Move::worth);
        }
    }
    return best;
}

Fighter::Move Fighter::shotIn(int lane, double firedAt) {
    const Prospect prospect = forecast_.prospectOf({lane, firedAt});
    if (prospect.isGrinding && stance_ == Stance::Defend) {
        return {};
    }
    Move move{prospect.isGrinding ? Move::Gesture::Hold : Move::Gesture::Tap, lane, prospect.worth};
    // Firing drops the gun's shield, and raising one calls off a shot that has not left yet.
    for (const Arrival& hostile : forecast_.hostileShots()) {
        if (hostile.lane != lane) {
            continue;
        }
        // The first shot in the lane that is not skipped settles the cost. With firedAt 100 and a
        // shield until 130, a hostile shot at 98 is skipped, one at 105 costs a hit, and one at
        // 120 costs another shield. Without a shield, the one at 120 costs nothing, as it calls
        // for one in any case.
        const bool isCovered = hostile.time < gun(lane).shieldedUntil;
        if (hostile.time < firedAt - 1 && isCovered) {
            continue;
        }
        if (hostile.time < firedAt + TICKS_FROM_SHOT_TO_SHIELD) {
            move.worth -= COST_OF_A_HIT;
        } else if (isCovered) {
            move.worth -= COST_OF_SHIELDING_AGAIN;
        }
        break;
    }
    return move;
}

Fighter::Move Fighter::shieldIn(int lane) const {
    const Gun& state = gun(lane);
    // Looks for the first shot that the present shield will miss and a new one can still meet.
    const auto threat = std::ranges::find_if(forecast_.hostileShots(), [&](const Arrival& hostile) {
        return hostile.lane == lane && hostile.time >= std::max(state.shieldedUntil, now() + TICKS_TO_SHIELD - 1);
    });
    if (threat == forecast_.hostileShots().end() || threat->time > now() + EARLIEST_SHIELD) {
        return {};
    }
    // The latest start of a swipe, less one interval, because the next decision comes that much
    // later.
    const double lastChance = threat->time - TICKS_TO_SHIELD - TICKS_BETWEEN_GLIMPSES;
    const auto isWorthWaitingFor = [&](double time) { return time > now() && time < lastChance; };
    const bool isPodDue = std::ranges::any_of(forecast_.pods(), [&](const Arrival& pod) {
        return pod.lane == lane && isWorthWaitingFor(pod.time) && pod.time > state.shieldedUntil;
    });
    // A shield that drops under the finger cannot be raised again by the same touch.
    const bool isAboutToDrop = state.shieldedUntil >= now() && state.shieldedUntil <= now() + TICKS_TO_SHIELD;
    if (isPodDue || isAboutToDrop || isWorthWaitingFor(state.lastShotAt)) {
        return {};
    }
    // With the last chance 8 ticks off the worth is 4; once it is reached or past, it is 8.
    return {Move::Gesture::Shield, lane, urgencyOf(lastChance - now())};
}

void Fighter::make(int finger, const Move& move) {
    if (move.worth <= 0) {
        return;
    }
    const Point point = eyes_.centreOfGun(move.lane);
    const double firedAt = now() + weapons_.firingDelay;
    hands_[finger] = {move.lane};
    switch (move.gesture) {
    case Move::Gesture::Tap:
        player_.fingers.tap(finger, point);
        book({move.lane, firedAt});
        break;
    case Move::Gesture::Hold:
        player_.fingers.hold(finger, point);
        book({move.lane, firedAt});
        hands_[finger].nextShotAt = firedAt + weapons_.timeBetweenShots;
        break;
    case Move::Gesture::Shield:
        player_.fingers.swipe(finger, point, point + SWIPE);
        gun(move.lane) = {.shieldedUntil = now() + weapons_.shieldLife};
        std::erase_if(shots_, [&](const OwnShot& shot) {
            return shot.lane == move.lane && shot.firedAt >= now() + TICKS_TO_SHIELD;
        });
        break;
    }
}

void Fighter::book(const OwnShot& shot) {
    shots_.push_back(shot);
    forecast_.book(shot);
    Gun& state = gun(shot.lane);
    // The shield's end moves only earlier: one due to last until 200 ends at 150 if the shot
    // leaves then.
    state = {std::min(state.shieldedUntil, shot.firedAt), shot.firedAt};
}

bool Fighter::isTouched(int lane) const {
    for (int finger = 0; finger < Fingers::COUNT; ++finger) {
        if (hands_[finger].lane == lane && player_.fingers.isDown(finger)) {
            return true;
        }
    }
    return false;
}

} // namespace kelbrin::vorthane::pilot

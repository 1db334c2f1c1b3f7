/*
 * Drives a boss through its phases: a move to the start, the entry transition, cycles of the
 * pattern, the exit transition, and on to the next phase. The transitions answer with
 * PhaseTransition events, which lead to doMainPattern or startNextPhase. transitionInProgress_ is
 * true from the start of a phase change until doMainPattern, and arrivals in that time fire
 * nothing. pendingProgressions_ holds calls for the next phase until an entry or a cycle is over.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossBehaviour.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/boss.h"

#include <cmath>

namespace kelbrin::vorthane {
namespace {

// Added to the time of a move, so that the one before is sure to be over.
constexpr Millis MOVE_MARGIN = 16ms;
constexpr Millis ARRIVAL_TO_SHOT = 1ms;
constexpr double QUARTER_TURN = 90;
constexpr double FULL_TURN = 360;

// A full turn, ending square so that the turrets point down again.
double rotationAfterRoll(const DisplayObject& body) {
    // A rotation of 100 is floored to 90. At x = -64 the target is 90 + 360 = 450, and at x = 64
    // it is 90 - 360 = -270. Below zero the floor goes further down: -100 becomes -180.
    return std::floor(body.rotation / QUARTER_TURN) * QUARTER_TURN + (body.x <= 0 ? FULL_TURN : -FULL_TURN);
}

} // namespace

BossBehaviour::BossBehaviour(Boss& boss, BossFiring& firing, BossTransitions& transitions)
    : boss_(boss), firing_(firing), transitions_(transitions), timers_(boss.timers()) {}

void BossBehaviour::start(int phaseNumber) {
    timers_.listen<PhaseTransition>([this](const PhaseTransition& event) { handlePhaseTransition(event); });
    startNextPhase(phaseNumber);
}

void BossBehaviour::progressToNextPhase(int phaseNumber) {
    pendingProgressions_ = 0;
    startNextPhase(phaseNumber);
}

// During a phase change this does nothing, for the pattern starts by itself once the entry is
// over.
void BossBehaviour::startPatternAfresh() {
    if (!transitionInProgress_) {
        timers_.cancelTimers();
        timers_.run(startPattern());
    }
}

void BossBehaviour::clearTimersAndTweens() {
    timers_.cancelTimers();
    transitions_.cancel();
    transitionInProgress_ = true;
}

void BossBehaviour::startNextPhase(int phaseNumber) {
    clearTimersAndTweens();
    // Past the last phase the last one repeats: with 3 phases, 4 becomes 3.
    phaseNumber_ = std::min(phaseNumber, static_cast<int>(phases_.size()));
    walk_.emplace(phaseData());
    timers_.run(moveToStart());
}

Task BossBehaviour::moveToStart() {
    const PhaseRecord& record = phaseData();
    TweenTarget target{.time = record.startTime, .x = record.xOf(record.startIndex), .y = record.patternY};
    if (record.startRotate) {
        target.rotation = phaseNumber_ == 1 ? *record.startRotate : rotationAfterRoll(*boss_.body());
    }
    co_await timers_.tween(boss_.body(), target);
    transitions_.startTransition(phaseNumber_, BossTransitions::Key::entry);
}

void BossBehaviour::handlePhaseTransition(const PhaseTransition& event) {
    if (event.boss != &boss_) {
        return;
    }
    switch (event.task) {
    case PhaseTask::doMainPattern: doMainPattern(); break;
    case PhaseTask::startNextPhase: startNextPhase(event.phaseNumber.value_or(phaseNumber_ + 1)); break;
    }
}

void BossBehaviour::doMainPattern() {
    transitionInProgress_ = false;
    if (takeProgression()) {
        nextPhase();
    } else {
        timers_.run(startPattern());
    }
}

// In the twins' first phase in EASY, 700 + 16ms let the last move end, then a move of 700ms runs
// inside the wait of 3600ms. A cycle takes 4316ms, which leaves the body 4316 - 700 = 3616ms at
// rest, just over what its volley is given.
Task BossBehaviour::startPattern() {
    const Millis delay = walk_->nextDelay();
    co_await timers_.after(phaseData().speed + MOVE_MARGIN);

    const Move move = walk_->next();
    if (move.isSpecial) {
        co_await doSpecialMove(move);
    } else {
        // The wait runs alongside an ordinary move, so a cycle takes the same time whether the body bounces or not.
        timers_.run(moveToPoint(move));
    }
    co_await timers_.after(delay);
    restartPattern();
}

void BossBehaviour::restartPattern() {
    if (isPhaseOver()) {
        nextPhase();
    } else {
        timers_.run(startPattern());
    }
}

// The move is taken by value, because this runs beside startPattern, whose own copy may be gone
// first.
Task BossBehaviour::moveToPoint(Move move) {
    for (const Leg& leg : move.legs) {
        co_await moveTo(leg);
    }
    fire({.phaseNumber = phaseNumber_, .point = move.legs.back().point, .delay = move.delay});
}

Task BossBehaviour::doSpecialMove(Move move) {
    // The sound comes a move's time ahead, as a warning.
    boss_.playArriveSound();
    co_await timers_.after(phaseData().speed);
    for (const Leg& leg : move.legs) {
        // Longer than ARRIVAL_TO_SHOT, so the shot from the last leg leaves before the body moves
        // on.
        co_await timers_.after(MOVE_MARGIN);
        co_await moveTo(leg);
        fire({.phaseNumber = phaseNumber_, .point = leg.point, .doingSpecialMove = true});
    }
}

Tween BossBehaviour::moveTo(const Leg& leg) {
    const PhaseRecord& record = phaseData();
    TweenTarget target{.time = record.speed, .x = record.xOf(leg.point)};
    if (record.startRotate) {
        target.rotation = boss_.body()->rotation + record.rotate * leg.turns;
    }
    return timers_.tween(boss_.body(), target);
}

void BossBehaviour::fire(const Arrival& arrival) {
    if (!transitionInProgress_) {
        fireTimer_ = timers_.after(ARRIVAL_TO_SHOT, [this, arrival] { firing_.fire(arrival); });
    }
}

// phaseNumber_ stays as it is until the exit transition asks for the next phase.
void BossBehaviour::nextPhase() {
    transitionInProgress_ = true;
    transitions_.startTransition(phaseNumber_, BossTransitions::Key::exit);
}

bool BossBehaviour::takeProgression() {
    if (pendingProgressions_ == 0) {
        return false;
    }
    --pendingProgressions_;
    return true;
}

// In a phase without a move total, a yes uses up a progression, so ask just once a cycle. A phase
// with a total ends by its count and leaves waiting progressions for later.
bool BossBehaviour::isPhaseOver() {
    const std::optional<int> total = moveTotal(phaseData());
    return total ? walk_->moveCount() >= *total : takeProgression();
}

} // namespace kelbrin::vorthane

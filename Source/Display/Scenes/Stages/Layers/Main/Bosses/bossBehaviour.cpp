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
    return std::floor(body.rotation / QUARTER_TURN) * QUARTER_TURN + (body.x <= 0 ? FULL_TURN : -FULL_TURN);
}

} // namespace

BossBehaviour::BossBehaviour(Boss& boss, BossFiring& firing, BossTransitions& transitions)
    : boss_(boss), firing_(firing), transitions_(transitions), timers_(boss.timers()) {}

void BossBehaviour::forcePhase(int phaseNumber) {
    pendingProgressions_ = 0;
    startNextPhase(phaseNumber);
}

void BossBehaviour::restartPattern() {
    if (!transitionInProgress_) {
        timers_.cancelTimers();
        timers_.run(doMainPattern());
    }
}

void BossBehaviour::halt() {
    timers_.cancelTimers();
    transitionInProgress_ = true;
}

void BossBehaviour::startNextPhase(int phaseNumber) {
    halt();
    phaseNumber_ = std::min(phaseNumber, static_cast<int>(phases_.size()));
    walk_.emplace(phaseData());
    timers_.run(enterPhase());
}

Task BossBehaviour::enterPhase() {
    co_await moveToStart();
    co_await transitions_.enter(phaseNumber_, timers_);
    transitionInProgress_ = false;
    timers_.run(takeProgression() ? nextPhase() : doMainPattern());
}

Tween BossBehaviour::moveToStart() {
    const PhaseRecord& record = phaseData();
    TweenTarget target{.time = record.startTime, .x = record.xOf(record.startIndex), .y = record.patternY};
    if (record.startRotate) {
        target.rotation = phaseNumber_ == 1 ? *record.startRotate : rotationAfterRoll(*boss_.body());
    }
    return timers_.tween(boss_.body(), target);
}

Task BossBehaviour::doMainPattern() {
    do {
        co_await playCycle();
    } while (!isPhaseOver());
    co_await nextPhase();
}

Task BossBehaviour::playCycle() {
    const Millis delay = walk_->nextDelay();
    co_await timers_.after(phaseData().speed + MOVE_MARGIN);

    Move move = walk_->next();
    if (move.isSpecial) {
        boss_.playArriveSound();
        co_await playMove(move);
    } else {
        // The wait runs alongside an ordinary move, so a cycle takes the same time whether the body bounces or not.
        timers_.run(playMove(move));
    }
    co_await timers_.after(delay);
}

Task BossBehaviour::playMove(Move move) {
    const PhaseRecord& record = phaseData();
    for (const Leg& leg : move.legs) {
        if (move.isSpecial) {
            co_await timers_.after(MOVE_MARGIN);
        }
        TweenTarget target{.time = record.speed, .x = record.xOf(leg.point)};
        if (record.startRotate) {
            target.rotation = boss_.body()->rotation + record.rotate * leg.turns;
        }
        co_await timers_.tween(boss_.body(), target);

        if (leg.endsInShot && !transitionInProgress_) {
            const Arrival arrival{phaseNumber_, leg.point, move.delay, move.isSpecial};
            fireTimer_ = timers_.after(ARRIVAL_TO_SHOT, [this, arrival] { firing_.fire(arrival); });
        }
    }
}

Task BossBehaviour::nextPhase() {
    transitionInProgress_ = true;
    co_await transitions_.leave(phaseNumber_, timers_);
    startNextPhase(transitions_.phaseAfter(phaseNumber_));
}

bool BossBehaviour::takeProgression() {
    if (pendingProgressions_ == 0) {
        return false;
    }
    --pendingProgressions_;
    return true;
}

bool BossBehaviour::isPhaseOver() {
    const std::optional<int> total = moveTotal(phaseData());
    return total ? walk_->moveCount() >= *total : takeProgression();
}

} // namespace kelbrin::vorthane

// The phase engine. It flies a boss's body to each phase's row, repeats the phase's pattern there and has the boss fire
// wherever it stops. What is fired, and how a phase is entered and left, is the business of the boss's two helpers.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/patternWalk.h"
#include "Platform/Base/geometry.h"
#include "Platform/Time/owner.h"

namespace kelbrin::vorthane {

class Boss;

// Where and how the body has come to a stop.
struct Arrival {
    int phaseNumber = 1;
    int point = 1;
    // A pair pattern's rest.
    Millis delay{};
    bool doingSpecialMove = false;
};

class BossFiring {
public:
    virtual ~BossFiring() = default;

    virtual void fire(const Arrival& arrival) = 0;
};

// A transition waits on the `timers` that it is given, so that it stops when the engine is sent elsewhere.
class BossTransitions {
public:
    virtual ~BossTransitions() = default;

    // Played after the phase's entry move.
    virtual Task enter(int phaseNumber, Owner& timers) = 0;
    virtual Task leave(int /*phaseNumber*/, Owner& /*timers*/) { co_return; }
    virtual int phaseAfter(int phaseNumber) const { return phaseNumber + 1; }
};

// Phases are counted from 1. Everything here pauses and ends with the boss.
class BossBehaviour {
public:
    // `Phase` is a boss's own record, which has the engine's as its `movement`.
    template <class Phase>
    BossBehaviour(Boss& boss, const std::vector<Phase>& phases, BossFiring& firing, BossTransitions& transitions)
        : BossBehaviour(boss, firing, transitions) {
        for (const Phase& phase : phases) {
            phases_.push_back(phase.movement);
        }
    }

    // Enters that phase at once, whatever was under way or asked for. One beyond the last is the last.
    void forcePhase(int phaseNumber);
    // Asks for the next phase, which begins when the present cycle is over. Every request moves on by one phase.
    void progressToNextPhase() { ++pendingProgressions_; }
    // Drops the present cycle and begins a new one; nothing during a transition.
    void restartPattern();
    // Stands still until a phase is forced.
    void halt();
    // Drops the shot that is about to be asked for.
    void fireTimerCancel() { fireTimer_.cancel(); }

    int phaseNumber() const { return phaseNumber_; }
    bool transitionInProgress() const { return transitionInProgress_; }

private:
    BossBehaviour(Boss& boss, BossFiring& firing, BossTransitions& transitions);

    void startNextPhase(int phaseNumber);
    Task enterPhase();
    Tween moveToStart();
    Task doMainPattern();
    Task playCycle();
    Task playMove(Move move);
    Task nextPhase();
    bool takeProgression();
    bool isPhaseOver();
    const PhaseRecord& phaseData() const { return phases_[phaseNumber_ - 1]; }

    Boss& boss_;
    BossFiring& firing_;
    BossTransitions& transitions_;
    std::vector<PhaseRecord> phases_;
    int phaseNumber_ = 1;
    int pendingProgressions_ = 0;
    bool transitionInProgress_ = true;
    std::optional<PatternWalk> walk_;
    Timer fireTimer_;
    Owner timers_;
};

} // namespace kelbrin::vorthane

// The phase engine. It flies a boss's body to each phase's row, repeats the phase's pattern there and has the boss fire
// wherever it stops. What is fired, and how a phase is entered and left, is for the boss's firing and transitions.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossTransitions.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/patternWalk.h"

namespace kelbrin::vorthane {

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

    void start(int phaseNumber);
    // Asks for the next phase, which begins when the present cycle is over. Every request moves on by one phase.
    void progressToNextPhase() { ++pendingProgressions_; }
    // Enters that phase at once, whatever was under way or asked for. One beyond the last is the last.
    void progressToNextPhase(int phaseNumber);
    // Drops the present cycle and begins a new one; nothing during a transition.
    void startPatternAfresh();
    // Stands still until it is given a phase to enter.
    void clearTimersAndTweens();
    // Drops the shot that is about to be asked for.
    void fireTimerCancel() { fireTimer_.cancel(); }

    int phaseNumber() const { return phaseNumber_; }
    bool transitionInProgress() const { return transitionInProgress_; }

private:
    BossBehaviour(Boss& boss, BossFiring& firing, BossTransitions& transitions);

    void startNextPhase(int phaseNumber);
    Task moveToStart();
    void handlePhaseTransition(const PhaseTransition& event);
    void doMainPattern();
    Task startPattern();
    void restartPattern();
    Task moveToPoint(Move move);
    Task doSpecialMove(Move move);
    Tween moveTo(const Leg& leg);
    void fire(const Arrival& arrival);
    void nextPhase();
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

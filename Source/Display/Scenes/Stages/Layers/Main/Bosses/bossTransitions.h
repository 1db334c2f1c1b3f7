// How a boss enters and leaves its phases. Every transition ends by telling the phase engine what to do next.
#pragma once

#include "Platform/Time/owner.h"

namespace kelbrin::vorthane {

class Boss;

enum class PhaseTask { doMainPattern, startNextPhase };

struct PhaseTransition {
    PhaseTask task;
    // The phase to start, if not the next.
    std::optional<int> phaseNumber;
    // Whose engine is meant: the twins hear each other's.
    const Boss* boss = nullptr;
};

// Each boss names its transitions after their phases: `transition2` enters phase 2, and `transition2a` leaves it.
class BossTransitions {
public:
    enum class Key { entry, exit };

    virtual ~BossTransitions() = default;

    void startTransition(int phaseNumber, Key key);
    // Drops the transition under way, without a word to the engine.
    void cancel() { timers_.cancelTimers(); }

protected:
    explicit BossTransitions(Boss& boss);

    virtual Task entryOf(int phaseNumber) = 0;
    // Goes straight on to the next phase.
    virtual Task exitOf(int phaseNumber);

    // The plainest entry.
    Task waitBeforePattern(Millis time);
    void dispatch(PhaseTask task, std::optional<int> phaseNumber = {}) const;
    Owner& timers() { return timers_; }

private:
    const Boss& addressee_;
    Owner timers_;
};

} // namespace kelbrin::vorthane

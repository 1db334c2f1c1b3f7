#pragma once

#include "Platform/Time/clock.h"

#include <optional>

namespace kelbrin::vorthane {

// Adds up the unpaused play of a stage, on which its time bonus depends.
class PlayClock {
public:
    explicit PlayClock(const Clock& clock) : clock_(clock) {}

    void reset() { played_ = {}; }
    void start() { startTime_ = clock_.now(); }
    void stop() {
        played_ += clock_.now() - startTime_.value_or(clock_.now());
        startTime_.reset();
    }

    // Up to the last stop.
    double playSeconds() const { return std::chrono::duration<double>{played_}.count(); }

private:
    const Clock& clock_;
    Millis played_{};
    std::optional<Millis> startTime_;
};

} // namespace kelbrin::vorthane

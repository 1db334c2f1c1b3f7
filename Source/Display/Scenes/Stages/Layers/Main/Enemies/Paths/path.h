// Walks a chain of curves at a given speed, one tick a step, and reports the firing positions that it passes.
#pragma once

#include "Utilities/pathAndFiringUtils.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kelbrin::vorthane {

// A firing position that was passed and whose toggle was on. Patterns and positions count from 0.
struct Firing {
    std::size_t patternIndex;
    std::size_t positionIndex;
    Point position;
};

struct PathStep {
    Point position;
    std::vector<Firing> firings; // in the order of the patterns, at most one for each
};

class Path {
public:
    // There must be at least one curve, annotated with its hold point if stationary, and a non-empty cycle of toggles
    // for each pattern.
    explicit Path(const PathSpecification& pathSpecification, std::vector<FiringPattern> firingPatterns = {},
                  const FiringToggles& firingToggles = {});

    // Walks on for one tick at `speed` units a second. Gives nothing once the end has been passed.
    std::optional<PathStep> getUpdatedPosition(double speed);

    // A paused path keeps giving the point where the walker stands.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    Point getStartingPosition() const { return legs_.front().curve.start(); }
    Point getEndingPosition() const { return legs_.back().curve.end(); }
    double calculateLengthOfPathTill(double t) const;
    double calculateTotalLengthOfPath() const { return calculateLengthOfPathTill(endOfPath()); }

private:
    struct Leg {
        Curve curve;
        Curve derivative;
        std::size_t legShown; // its own index, or during a hold that of the leg at whose end the walker waits
    };

    struct Trigger {
        FiringPattern positions;
        std::vector<bool> toggles;
        std::size_t positionsPassed = 0;
    };

    double endOfPath() const { return static_cast<double>(legs_.size()); }
    std::size_t currentLeg() const;
    Point pointShownAt(double t) const;
    void advance(double distance);
    std::vector<Firing> passFiringPositions();

    std::vector<Leg> legs_;
    std::vector<Trigger> triggers_;
    double t_ = 0; // runs from i to i + 1 along leg i
    bool paused_ = false;
};

} // namespace kelbrin::vorthane

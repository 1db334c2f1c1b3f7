#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/path.h"

#include "Platform/Time/clock.h"

#include <algorithm>
#include <utility>

namespace kelbrin::vorthane {

using namespace bezierCurveUtils;

Path::Path(const PathSpecification& pathSpecification, std::vector<FiringPattern> firingPatterns,
           const FiringToggles& firingToggles) {
    legs_.reserve(pathSpecification.size());
    for (const auto& [curve, stationary, lastNonStationaryCurveIndex] : pathSpecification) {
        legs_.push_back({curve, createDerivativeCurve(curve), stationary ? lastNonStationaryCurveIndex : legs_.size()});
    }
    triggers_.reserve(firingPatterns.size());
    for (FiringPattern& pattern : firingPatterns) {
        triggers_.push_back({std::move(pattern), firingToggles.at(triggers_.size())});
    }
}

std::optional<PathStep> Path::getUpdatedPosition(double speed) {
    if (!paused_) {
        advance(speed / TICKS_PER_SECOND);
    }
    if (t_ > endOfPath()) {
        return std::nullopt;
    }
    return PathStep{pointShownAt(t_), paused_ ? std::vector<Firing>{} : passFiringPositions()};
}

double Path::calculateLengthOfPathTill(double t) const {
    double total = 0;
    for (const Leg& leg : legs_) {
        total += calculateLengthOfCurve(leg.curve, t);
        t -= 1;
    }
    return total;
}

std::size_t Path::currentLeg() const {
    return std::min(static_cast<std::size_t>(t_), legs_.size() - 1);
}

// Curves clamp their parameter, so a hold shows the end of the leg before it, and a firing position just left behind
// on an earlier leg shows the start of this one.
Point Path::pointShownAt(double t) const {
    const std::size_t leg = legs_[currentLeg()].legShown;
    return calculateCoordinates(legs_[leg].curve, t - static_cast<double>(leg));
}

// A first-order step, which needs no table of arc lengths. A step across a joint keeps the pace of the earlier leg.
void Path::advance(double distance) {
    const std::size_t leg = currentLeg();
    const double unitsPerT = length(calculateCoordinates(legs_[leg].derivative, t_ - static_cast<double>(leg)));
    // Where the derivative vanishes the walker creeps on, rather than leaping to infinity.
    constexpr double LEAST_UNITS_PER_T = 1;
    t_ += distance / std::max(unitsPerT, LEAST_UNITS_PER_T);
}

std::vector<Firing> Path::passFiringPositions() {
    std::vector<Firing> firings;
    for (std::size_t pattern = 0; pattern < triggers_.size(); ++pattern) {
        auto& [positions, toggles, passed] = triggers_[pattern];
        if (passed == positions.size() || positions[passed] > t_) {
            continue;
        }
        if (toggles[passed % toggles.size()]) {
            firings.push_back({pattern, passed, pointShownAt(positions[passed])});
        }
        ++passed;
    }
    return firings;
}

} // namespace kelbrin::vorthane

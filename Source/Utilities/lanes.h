// The vertical lanes on which guns, paths, pods and planets are placed. Lane 0 is the middle of the screen.
#pragma once

#include "Specifications/gameConstants.h"

#include <algorithm>
#include <cmath>

namespace kelbrin::vorthane::lanes {

// Lanes run from minus these numbers to plus them.
inline constexpr int LAST_LANE = 6;
inline constexpr int LAST_VISIBLE_LANE = 2;

inline constexpr double laneWidth = CONTENT_WIDTH / (2 * LAST_VISIBLE_LANE + 1);

struct Lane {
    double xCenter;
    double xLeft;
    double xRight;
    bool visible;
};

constexpr bool checkIfValidLane(int number) {
    return -LAST_LANE <= number && number <= LAST_LANE;
}

constexpr bool checkIfValidVisibleLane(int number) {
    return -LAST_VISIBLE_LANE <= number && number <= LAST_VISIBLE_LANE;
}

struct LaneGrid {
    constexpr Lane operator[](int number) const {
        const double xCenter = number * laneWidth;
        return {xCenter, xCenter - laneWidth / 2, xCenter + laneWidth / 2, checkIfValidVisibleLane(number)};
    }
};

inline constexpr LaneGrid lane;

// A border belongs to the lane on its right. The result may lie beyond the last lane.
inline int laneFromX(double x) {
    return static_cast<int>(std::floor(x / laneWidth + 0.5));
}

inline double xCenterOfNearestLane(double x) {
    return lane[std::clamp(laneFromX(x), -LAST_LANE, LAST_LANE)].xCenter;
}

} // namespace kelbrin::vorthane::lanes

// The pen with which the path tables draw: each stroke starts where the one before it ended.
#pragma once

#include "Utilities/lanes.h"
#include "Utilities/pathAndFiringUtils.h"

namespace kelbrin::vorthane {

// The step in which the heights of rammers, bombers and shooters are laid out.
inline constexpr double HEIGHT_STEP = CONTENT_HEIGHT / 15;

// A whole `lane` is that lane's centre; one ending in .5 is the edge between two lanes.
constexpr Point at(double lane, double y) {
    return {lane * lanes::laneWidth, y};
}

// The same, with the height counted in steps.
constexpr Point grid(double lane, double steps) {
    return at(lane, steps * HEIGHT_STEP);
}

class Course {
public:
    explicit Course(Point start) : pen_(start) {}

    Course& lineTo(Point end, FiringList firingList = {});
    Course& curveTo(Point control, Point end);
    Course& curveTo(Point firstControl, Point secondControl, Point end);

    // Leaves and arrives heading straight down.
    Course& sBendTo(Point end);
    // Quarter turns.
    Course& downThenAcrossTo(Point end);
    Course& acrossThenDownTo(Point end);

    // Waits for as long as it would take to fly `distance` up and back again, with `firingList` on each half.
    Course& hold(double distance, const FiringList& firingList = {});

    // A course is one section of a path, or the whole of a path that has no loop.
    operator PathSection() const { return section_; }
    operator PathSections() const { return {.leadIn = section_}; }

private:
    Course& add(const PathCurve& curve, FiringList firingList = {});

    PathSection section_;
    Point pen_;
};

// The same path on the other side of the screen, if `condition` holds.
PathSections mirroredIf(bool condition, PathSections sections);

// Most shapes come in pairs: first from the left of the screen, then mirrored.
constexpr bool isSecondOfPair(int index) {
    return index % 2 == 1;
}

inline PathSections pair(int index, const PathSections& fromTheLeft) {
    return mirroredIf(isSecondOfPair(index), fromTheLeft);
}

// Firing lists that cut a curve into equal beats, and fire at the start or at the end of the first `count` of them.
FiringList atStartsOfBeats(int beats, int count);
FiringList atEndsOfBeats(int beats, int count);

inline FiringList atStartsOfBeats(int beats) {
    return atStartsOfBeats(beats, beats);
}

inline FiringList atEndsOfBeats(int beats) {
    return atEndsOfBeats(beats, beats);
}

} // namespace kelbrin::vorthane

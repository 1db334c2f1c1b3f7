/*
 * Turns pen strokes into curves with matching firing lists, and offers helpers that mirror a
 * finished path or space out its shots. The drawing methods end in add(), which stores the stroke
 * and moves the pen to its end, so the order of calls is the order of flight. Firing positions are
 * fractions of their own curve, not of the whole path.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/course.h"

#include <utility>

namespace kelbrin::vorthane {
namespace {

FiringList fractions(int firstNumerator, int count, int denominator) {
    FiringList list;
    for (int index = 0; index < count; ++index) {
        // Three beats give 0, 1/3, 2/3 from numerator 0, and 1/3, 2/3, 1 from numerator 1. With a
        // count of 0 nothing is divided, so 0 beats simply give an empty list.
        list.push_back(static_cast<double>(firstNumerator + index) / denominator);
    }
    return list;
}

} // namespace

Course& Course::lineTo(Point end, FiringList firingList) {
    return add({{pen_, end}}, std::move(firingList));
}

Course& Course::curveTo(Point control, Point end) {
    return add({{pen_, control, end}});
}

Course& Course::curveTo(Point firstControl, Point secondControl, Point end) {
    return add({{pen_, firstControl, secondControl, end}});
}

Course& Course::sBendTo(Point end) {
    const Point middle = (pen_ + end) * 0.5;
    return curveTo({pen_.x, middle.y}, {end.x, middle.y}, end);
}

Course& Course::downThenAcrossTo(Point end) {
    const Point middle = (pen_ + end) * 0.5;
    return curveTo({pen_.x, middle.y}, {middle.x, end.y}, end);
}

Course& Course::acrossThenDownTo(Point end) {
    const Point middle = (pen_ + end) * 0.5;
    return curveTo({middle.x, pen_.y}, {end.x, middle.y}, end);
}

Course& Course::hold(double distance, const FiringList& firingList) {
    // A copy is needed, because the first add() moves the pen to `above`. The second half brings
    // it back, so the next stroke starts where the wait began.
    const Point here = pen_;
    const Point above{here.x, here.y - distance};
    add({.curve = {here, above}, .stationary = true}, firingList);
    return add({.curve = {above, here}, .stationary = true}, firingList);
}

Course& Course::add(const PathCurve& curve, FiringList firingList) {
    section_.curves.push_back(curve);
    // An empty list is stored too, which keeps list i beside curve i.
    section_.firingLists.push_back(std::move(firingList));
    pen_ = curve.curve.end();
    return *this;
}

PathSections mirroredIf(bool condition, PathSections sections) {
    if (!condition) {
        return sections;
    }
    for (PathSection* section : {&sections.leadIn, &sections.loop, &sections.exit}) {
        for (PathCurve& pathCurve : section->curves) {
            for (Point& point : pathCurve.curve.points()) {
                // Lane 0 is at x = 0, so changing the sign mirrors the path. Firing fractions run
                // along the curve and stay as they are.
                point.x = -point.x;
            }
        }
    }
    return sections;
}

FiringList atStartsOfBeats(int beats, int count) {
    return fractions(0, count, beats);
}

FiringList atEndsOfBeats(int beats, int count) {
    return fractions(1, count, beats);
}

} // namespace kelbrin::vorthane

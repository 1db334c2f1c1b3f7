/*
 * Turns a painted canvas into a simple convex polygon. It collects the centres of the opaque
 * pixels, wraps them in a convex hull and then drops the least important corners one at a time.
 * The hull depends on the order in which the pixels are scanned.
 */
#include "Toolkit/outline.h"

#include <stdexcept>

namespace art {
namespace {

// Leaves out glows and softened edge pixels fainter than this.
constexpr float OPAQUE = 0.9f;
constexpr std::size_t MOST_CORNERS = 8;
// A corner that adds less than this, in square units, is a sliver that a physics body is better without.
constexpr double LEAST_CORNER_AREA = 1;

// `points` are sorted by y and then x.
Points convexHull(Points points) {
    Points hull;
    // Each pass builds one side of the hull, the second over the reversed points. Points on a
    // straight line are dropped too, and `start` protects the finished side.
    for (int side = 0; side < 2; ++side) {
        const std::size_t start = hull.size();
        for (const Vec point : points) {
            while (hull.size() >= start + 2 && cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of this side is the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

} // namespace

Points traceOutline(const Canvas& canvas) {
    Points opaque;
    // Scanning row by row yields the order by y and then x that convexHull needs.
    for (int row = 0; row < canvas.rows(); ++row) {
        for (int column = 0; column < canvas.columns(); ++column) {
            if (canvas.pixel(column, row).a >= OPAQUE)
                opaque.push_back(canvas.bounds().low + Vec{column + 0.5, row + 0.5} / canvas.scale());
        }
    }
    if (opaque.size() < 3)
        throw std::runtime_error("a frame has nothing opaque to outline");

    Points hull = convexHull(std::move(opaque));
    while (hull.size() > 4) {
        std::vector<double> areas;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Vec before = hull[(i + hull.size() - 1) % hull.size()];
            // The triangle a corner makes with its neighbours is what removing it would cut off: a
            // corner 0.2 out from a side of 8 units is worth 0.8 and goes. Each removal changes
            // the neighbours' areas, so all are measured again.
            areas.push_back(cross(hull[i] - before, hull[(i + 1) % hull.size()] - before) / 2);
        }
        const auto least = std::ranges::min_element(areas);
        if (hull.size() <= MOST_CORNERS && *least >= LEAST_CORNER_AREA)
            break;
        hull.erase(hull.begin() + (least - areas.begin()));
    }
    return hull;
}

} // namespace art

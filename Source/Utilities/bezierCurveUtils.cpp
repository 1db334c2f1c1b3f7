/*
 * Evaluates a curve from its control points with the Bernstein weights. The arc length is the
 * integral of the speed, so calculateLengthOfCurve builds the derivative curve once and samples
 * its length at the fifteen nodes.
 */
#include "Utilities/bezierCurveUtils.h"

#include <algorithm>

namespace kelbrin::vorthane::bezierCurveUtils {
namespace {

// The 15-point Gauss-Legendre rule on [-1, 1] is symmetric: a middle node at 0, and seven pairs at plus and minus x.
struct NodePair {
    double x;
    double weight;
};

// This weight and twice the sum of the pairs' weights make 2, the width of [-1, 1].
constexpr double MIDDLE_NODE_WEIGHT = 0.2025782419255613;
constexpr NodePair NODE_PAIRS[] = {
    {0.2011940939974345, 0.1984314853271116}, {0.3941513470775634, 0.1861610000155622},
    {0.5709721726085388, 0.1662692058169939}, {0.7244177313601701, 0.1395706779261543},
    {0.8482065834104272, 0.1071592204671719}, {0.9372733924007060, 0.0703660474881081},
    {0.9879925180204854, 0.0307532419961173},
};

} // namespace

Point calculateCoordinates(const Curve& curve, double t) {
    const auto p = curve.points();
    t = std::clamp(t, 0.0, 1.0);
    const double u = 1 - t;
    switch (p.size()) {
    case 2: return p[0] + (p[1] - p[0]) * t; // In this form a line down a lane never strays from it by a rounding.
    case 3: return p[0] * (u * u) + p[1] * (2 * u * t) + p[2] * (t * t);
    case 4: return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
    default: return p[0];
    }
}

// The result has one control point fewer: the differences of neighbours, times the degree. A
// line's velocity is constant, hence a single point; a fixed point's is zero.
Curve createDerivativeCurve(const Curve& curve) {
    const auto p = curve.points();
    switch (p.size()) {
    case 2: return Curve(p[1] - p[0]);
    case 3: return {(p[1] - p[0]) * 2, (p[2] - p[1]) * 2};
    case 4: return {(p[1] - p[0]) * 3, (p[2] - p[1]) * 3, (p[3] - p[2]) * 3};
    default: return Curve(Point{0, 0});
    }
}

double calculateLengthOfCurve(const Curve& curve, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // The chord is exact here, and a fixed point gives 0 because its start is its end.
    if (curve.points().size() <= 2) {
        return length(curve.end() - curve.start()) * t;
    }
    const Curve derivative = createDerivativeCurve(curve);
    // Maps a node from [-1, 1] to [0, t]: for t = 0.5 the middle node 0 is sampled at 0.25.
    const auto speedAtNode = [&](double x) { return length(calculateCoordinates(derivative, t * (x + 1) / 2)); };
    double sum = MIDDLE_NODE_WEIGHT * speedAtNode(0);
    for (const auto [x, weight] : NODE_PAIRS) {
        sum += weight * (speedAtNode(-x) + speedAtNode(x));
    }
    // Scales from width 2 to width t: a constant speed v sums to 2v and gives v * t.
    return sum * t / 2;
}

} // namespace kelbrin::vorthane::bezierCurveUtils

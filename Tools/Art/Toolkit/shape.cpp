/*
 * Builds figures from closed outlines and measures distances to them. Curves are turned into short
 * straight edges as they are made, so bounds and distance deal with polygons alone. The order of
 * contours matters: addition appends them, subtraction appends them with their hole flags flipped,
 * and distance applies them first to last, so a later solid can fill an earlier hole. Operations
 * on a shape return a changed copy and leave the original as it was.
 */
#include "Toolkit/shape.h"

#include <limits>

namespace art {
namespace {

constexpr double FAR = std::numeric_limits<double>::max();

// Measures to the nearest edge and settles the sign by counting crossings, so the direction in
// which the points run does not matter. There must be at least one point.
double signedDistance(const Points& points, Vec point) {
    double nearest = FAR;
    bool inside = false;
    Vec from = points.back();
    for (const Vec to : points) {
        const Vec edge = to - from;
        const Vec offset = point - from;
        // The share along the edge is held to 0 to 1, so past an end the corner counts: for an
        // edge from 0, 0 to 10, 0 and the point 13, 4 it is 1, leaving 3, 4 and a distance of 5.
        // The tiny addend keeps an edge of no length from dividing by zero.
        const Vec away = offset - edge * saturate(dot(offset, edge) / (dot(edge, edge) + 1e-12));
        nearest = std::min(nearest, dot(away, away));
        // Counts the edges that a horizontal ray from the point crosses; an odd number means
        // inside. The uneven comparison with `>` makes a corner shared by two edges count once
        // when the outline passes through it.
        if ((from.y > point.y) != (to.y > point.y) && (cross(edge, offset) > 0) == (edge.y > 0))
            inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

// Includes both ends, and runs backwards if `to` is below `from`. Steps grow with the root of the
// radius: at radius 4 a full circle takes 16 + 24 = 40, a quarter 10.
void addArc(Points& points, Vec centre, double radius, double from, double to) {
    const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 360 * (16 + 12 * std::sqrt(radius))));
    for (int step = 0; step <= steps; ++step)
        points.push_back(centre + polar(radius, mix(from, to, static_cast<double>(step) / steps)));
}

Points roundCorners(const Points& points, double radius) {
    constexpr int STEPS = 6;
    Points result;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec corner = points[i];
        // A cut takes at most half of its edge, so the cuts from both ends cannot overlap: radius
        // 8 on an edge of 10 is held to 5.
        const auto towards = [&](Vec other) {
            return mix(corner, other, std::min(0.5, radius / (length(other - corner) + 1e-9)));
        };
        const Vec start = towards(points[(i + points.size() - 1) % points.size()]);
        const Vec end = towards(points[(i + 1) % points.size()]);
        for (int step = 0; step <= STEPS; ++step) {
            const double t = static_cast<double>(step) / STEPS;
            // A quadratic Bézier curve from start to end, pulled towards the old corner; each
            // corner becomes seven points.
            result.push_back(mix(mix(start, corner, t), mix(corner, end, t), t));
        }
    }
    return result;
}

} // namespace

// Holes only take away, so they cannot widen the box. Without a solid contour the result stays
// inverted, its low above its high.
Bounds Shape::bounds() const {
    Bounds result{{FAR, FAR}, {-FAR, -FAR}};
    for (const Contour& contour : contours_) {
        if (contour.hole)
            continue;
        for (const Vec point : contour.points) {
            result.low = {std::min(result.low.x, point.x), std::min(result.low.y, point.y)};
            result.high = {std::max(result.high.x, point.x), std::max(result.high.y, point.y)};
        }
    }
    return result;
}

// For a ring from 3 to 5, a point at radius 4 gives -1 for the disc and max(-1, -1) = -1 with the
// hole, so it is inside; at radius 1 it gives max(-4, 2) = 2, outside. A shape without contours
// gives FAR.
double Shape::distance(Vec point) const {
    double result = FAR;
    for (const Contour& contour : contours_) {
        const double own = signedDistance(contour.points, point);
        result = contour.hole ? std::max(result, -own) : std::min(result, own);
    }
    return result;
}

Shape Shape::mapped(const std::function<Vec(Vec)>& map) const {
    Shape result = *this;
    for (Contour& contour : result.contours_)
        std::ranges::transform(contour.points, contour.points.begin(), map);
    return result;
}

Shape Shape::moved(Vec by) const {
    return mapped([=](Vec point) { return point + by; });
}

Shape Shape::rotated(double degrees) const {
    return mapped([=](Vec point) { return rotate(point, degrees); });
}

Shape Shape::scaled(double x, double y) const {
    return mapped([=](Vec point) { return Vec{point.x * x, point.y * y}; });
}

Shape Shape::paired() const {
    return *this + scaled(-1, 1);
}

// The copies are appended whole, so a hole in a later copy also cuts the earlier ones where they
// overlap.
Shape Shape::around(int count) const {
    Shape result;
    for (int i = 0; i < count; ++i)
        result = result + rotated(360.0 * i / count);
    return result;
}

Shape Shape::rounded(double radius) const {
    Shape result = *this;
    for (Contour& contour : result.contours_)
        contour.points = roundCorners(contour.points, radius);
    return result;
}

Shape Shape::operator+(const Shape& other) const {
    Shape result = *this;
    result.contours_.insert(result.contours_.end(), other.contours_.begin(), other.contours_.end());
    return result;
}

Shape Shape::operator-(const Shape& hole) const {
    Shape result = *this;
    // Taking a ring from 3 to 5 off a disc of 8 cuts a hole of 5 and then fills 3 again.
    for (const Contour& contour : hole.contours_)
        result.contours_.push_back({contour.points, !contour.hole});
    return result;
}

Shape polygon(Points points) {
    return Shape(std::move(points));
}

Shape symmetric(Points half) {
    // Walks back up the original points, so the outline goes down the right and up the left.
    // Points on the axis are their own mirror image and are not doubled.
    for (std::size_t i = half.size(); i-- > 0;) {
        if (half[i].x != 0)
            half.push_back({-half[i].x, half[i].y});
    }
    return Shape(std::move(half));
}

Shape ellipse(Vec centre, double radiusX, double radiusY) {
    // Drawn as a circle of the larger radius and then squeezed, so the longer axis sets the number
    // of steps. That radius must be above 0, as it is divided by.
    const double radius = std::max(radiusX, radiusY);
    Points points;
    addArc(points, {}, radius, 0, 360);
    // The point at 360 degrees repeats the one at 0.
    points.pop_back();
    return Shape(std::move(points)).scaled(radiusX / radius, radiusY / radius).moved(centre);
}

Shape circle(Vec centre, double radius) {
    return ellipse(centre, radius, radius);
}

Shape ring(Vec centre, double inner, double outer) {
    return circle(centre, outer) - circle(centre, inner);
}

Shape box(Vec centre, double width, double height, double cornerRadius) {
    const Shape sharp = symmetric({{width / 2, -height / 2}, {width / 2, height / 2}}).moved(centre);
    return cornerRadius > 0 ? sharp.rounded(cornerRadius) : sharp;
}

Shape arc(double inner, double outer, double fromDegrees, double toDegrees) {
    Points points;
    addArc(points, {}, outer, fromDegrees, toDegrees);
    // The inner arc runs back, so both arcs join into one closed outline.
    addArc(points, {}, inner, toDegrees, fromDegrees);
    return Shape(std::move(points));
}

Shape regular(int corners, double radius, double degrees) {
    Points points;
    for (int i = 0; i < corners; ++i)
        points.push_back(polar(radius, degrees + 360.0 * i / corners));
    return Shape(std::move(points));
}

// Outer and inner corners alternate, starting with an outer one: 5 points make 10 corners, 36
// degrees apart.
Shape star(int points, double inner, double outer, double degrees) {
    Points corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(polar(i % 2 == 0 ? outer : inner, degrees + 180.0 * i / points));
    return Shape(std::move(corners));
}

// Each segment is a capsule of its own, and their round ends overlap to form the joints. Fewer
// than two points give an empty shape.
Shape line(const Points& points, double width) {
    Shape result;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec along = points[i] - points[i - 1];
        const double heading = std::atan2(along.y, along.x) * 180 / PI;
        Points capsule;
        addArc(capsule, points[i], width / 2, heading - 90, heading + 90);
        addArc(capsule, points[i - 1], width / 2, heading + 90, heading + 270);
        result = result + Shape(std::move(capsule));
    }
    return result;
}

} // namespace art

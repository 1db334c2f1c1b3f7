// Points, sizes, rectangles and affine transforms, in logical units with y growing downwards.
#pragma once

#include <algorithm>

namespace kelbrin {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect centredOn(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    // Takes any two opposite corners in any order: (5, 1) and (2, 7) give left 2, top 1, width 3,
    // height 6, so the size is never negative.
    static constexpr Rect between(Point a, Point b) {
        const double left = std::min(a.x, b.x);
        const double top = std::min(a.y, b.y);
        return {left, top, std::max(a.x, b.x) - left, std::max(a.y, b.y) - top};
    }

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }

    // Edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom(); }
    // Strict, unlike `contains`: rectangles that share only an edge do not overlap. One from x 0
    // to 10 and one from 10 to 15 fail at 10 < 10.
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    // An empty rectangle is not skipped: uniting with one at (0, 0) stretches the result to the
    // origin.
    constexpr Rect unitedWith(const Rect& other) const {
        return between({std::min(left, other.left), std::min(top, other.top)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps p to origin + p.x * xAxis + p.y * yAxis.
struct Transform {
    // The defaults leave every point where it is.
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    // Leaves the origin out, as suits directions and axes; `apply` adds it for positions.
    constexpr Point turn(Point direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Point apply(Point p) const { return origin + turn(p); }
    constexpr bool isAxisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }

    // The smallest upright rectangle around the image of `rect`.
    constexpr Rect apply(const Rect& rect) const {
        // With upright axes two opposite corners settle the whole image, and `between` sorts them
        // again if an axis is mirrored.
        const Rect diagonal =
            Rect::between(apply(Point{rect.left, rect.top}), apply(Point{rect.right(), rect.bottom()}));
        if (isAxisAligned()) {
            return diagonal;
        }
        // Once turned or sheared, the other two corners may reach further. With axes (1, 1) and
        // (-1, 1), the unit square's first diagonal runs from (0, 0) to (0, 2) and has no width;
        // the corners (1, 1) and (-1, 1) widen it to left -1, width 2.
        return diagonal.unitedWith(
            Rect::between(apply(Point{rect.right(), rect.top}), apply(Point{rect.left, rect.bottom()})));
    }

    // `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // The inner axes are only turned, so that the outer origin enters once, through `apply`.
        // An outer scale of 2 with origin (10, 0) takes an inner origin of (3, 0) to (16, 0).
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
};

} // namespace kelbrin

#pragma once

#include "engine/core/Shapes.h"

namespace qs {

/// Nine places in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for BottomLeft to (1, 1) for TopRight.
constexpr Vector2 Fraction(Align align) {
    const int column = int(align) % 3;
    const int row = int(align) / 3;
    return {float(column) / 2, 1 - float(row) / 2};
}

enum class Direction { Horizontal, Vertical };

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, sides, ends, ends) {}
    constexpr Insets(float left, float right, float top, float bottom)
        : left(left), right(right), top(top), bottom(bottom) {}

    constexpr bool operator==(const Insets&) const = default;
    constexpr Vector2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Inside(Rect rect) const {
        return {rect.min + Vector2{left, bottom}, rect.max - Vector2{right, top}};
    }

    float left, right, top, bottom;
};

/// How long content wants to be along one side, and how far it can be squeezed.
struct Extent {
    float least = 0;
    float wanted = 0;
};

constexpr Rect Including(Rect box, Vector2 point) {
    return {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
            {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
}

/// Moves, turns and scales points in a plane.
struct Affine2 {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    constexpr Vector2 Turn(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vector2 Apply(Vector2 point) const { return Turn(point) + origin; }

    /// First `inner`, then this.
    constexpr Affine2 operator*(const Affine2& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.origin)};
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The inverse of Apply; zero when everything was scaled to nothing.
    constexpr Vector2 Unapply(Vector2 point) const {
        if (Determinant() == 0) return {};
        const Vector2 p = point - origin;
        return Vector2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / Determinant();
    }

    /// The upright box around a rectangle once it has been moved.
    constexpr Rect Around(Rect rect) const {
        Rect box{Apply(rect.min), Apply(rect.min)};
        for (const Vector2 corner :
             {rect.max, Vector2{rect.min.x, rect.max.y}, Vector2{rect.max.x, rect.min.y}}) {
            box = Including(box, Apply(corner));
        }
        return box;
    }
};

/// Inside out when the two do not meet.
constexpr Rect Intersection(Rect a, Rect b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

constexpr bool HasArea(Rect rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }

}  // namespace qs

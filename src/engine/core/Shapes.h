#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace qs {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;  ///< Length one.

    Vector3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box; its faces count as inside.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static constexpr Bounds Around(Vector3 centre, Vector3 size) {
        return {centre - size / 2, centre + size / 2};
    }

    constexpr Vector3 Centre() const { return (min + max) / 2; }
    constexpr Vector3 Size() const { return max - min; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Min(Max(point, min), max); }
    constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    constexpr void Include(Vector3 point) { *this = {Min(min, point), Max(max, point)}; }
};

/// An axis-aligned rectangle; its edges count as inside.
struct Rect {
    Vector2 min;
    Vector2 max;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vector2 Centre() const { return (min + max) / 2; }
    constexpr Vector2 Size() const { return max - min; }
    constexpr bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace qs

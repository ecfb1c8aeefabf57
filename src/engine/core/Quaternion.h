#pragma once

#include "engine/core/Vector3.h"

namespace qs {

/// A rotation. Angles are degrees; a positive yaw turns clockwise seen from above.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Yaw(float degrees) { return AngleAxis(degrees, Vector3::up); }

    /// Applies z, then x, then y.
    static Quaternion Euler(Vector3 degrees);

    /// Turns +z towards `forward`; no rotation when that is zero.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromTo(Vector3 from, Vector3 to);

    constexpr bool operator==(const Quaternion&) const = default;

    /// First `other`, then this.
    constexpr Quaternion operator*(Quaternion other) const {
        const Vector3 a{x, y, z};
        const Vector3 b{other.x, other.y, other.z};
        const Vector3 axis = b * w + a * other.w + Cross(a, b);
        return {axis.x, axis.y, axis.z, w * other.w - Dot(a, b)};
    }

    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    /// Each from 0 to 360.
    Vector3 EulerAngles() const;
    bool IsFinite() const { return Vector3{x, y, z}.IsFinite() && std::isfinite(w); }
};

/// Both take the short way round and hold `t` to 0 to 1.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

float Angle(Quaternion a, Quaternion b);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
    bool IsFinite() const { return position.IsFinite() && rotation.IsFinite(); }
};

}  // namespace qs

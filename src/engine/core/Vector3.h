#pragma once

#include <string>

#include "engine/core/Maths.h"

namespace qs {

/// Left-handed, in metres: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 zero, one, right, up, down, forward;

    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }

    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const { return SqrLength() > 1e-10F ? *this / Length() : Vector3{}; }

    constexpr Vector3 WithY(float height) const { return {x, height, z}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// "(1.0, 2.5, -3.0)", for log lines.
    std::string ToText() const;
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};

constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
constexpr float SqrDistance(Vector3 a, Vector3 b) { return (a - b).SqrLength(); }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
inline Vector3 ClampLength(Vector3 v, float most) { return v.Length() > most ? v.Normalized() * most : v; }
inline Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

/// `normal` has length one.
constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - normal * Dot(v, normal); }

/// The angle between two directions, 0 to 180 degrees.
float Angle(Vector3 a, Vector3 b);

/// The heading of a direction in degrees: 0 along +z, 90 along +x.
inline float YawOf(Vector3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

/// One step of a critically damped spring; the caller keeps `velocity` between steps.
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float maxSpeed,
                   float delta);

}  // namespace qs

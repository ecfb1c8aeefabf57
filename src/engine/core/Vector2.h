#pragma once

#include "engine/core/Maths.h"

namespace qs {

/// On a screen, counted from the bottom left.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }

    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const { return SqrLength() > 1e-10F ? *this / Length() : Vector2{}; }
};

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
inline Vector2 ClampLength(Vector2 v, float most) { return v.Length() > most ? v.Normalized() * most : v; }

}  // namespace qs

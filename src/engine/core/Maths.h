#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace qs {

constexpr float pi = 3.14159265358979F;
constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / pi); }
constexpr float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Blends numbers, vectors or colours; `t` may lie outside 0 to 1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Blends numbers, vectors or colours; `t` is held to 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + Clamp(to - from, -maxStep, maxStep);
}

/// Wraps into 0 to `length`, negative values too.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest turn from one angle to another, -180 to 180 degrees.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

/// The share of the remaining distance to cover in `delta` seconds, whatever the frame rate.
inline float Damp(float sharpness, float delta) { return 1 - std::exp(-sharpness * delta); }

}  // namespace qs

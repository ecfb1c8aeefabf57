/*
 * Builds, blends and measures rotations, with glm doing the matrix conversion, normalizing and
 * interpolation. Rotations are built from an axis and an angle or from three perpendicular axes,
 * and `EulerAngles` reads one back from where it sends those axes. Blending and `Angle` expect
 * unit length and treat q and -q as the same rotation.
 */
#include "engine/core/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace qs {
namespace {

glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

Vector3 AnyPerpendicular(Vector3 direction) {
    // Crossing with a nearly parallel vector gives almost nothing, so a steep direction such as
    // (0, 1, 0) is crossed with forward instead.
    return Cross(std::abs(direction.y) < 0.9F ? Vector3::up : Vector3::forward, direction).Normalized();
}

float WrappedDegrees(float radians) {
    const float degrees = Repeat(Degrees(radians), 360);
    return degrees < 360 ? degrees : 0;  // A tiny negative angle rounds up to a whole turn.
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float half = Radians(degrees) / 2;
    const Vector3 scaled = axis.Normalized() * std::sin(half);
    return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return Yaw(degrees.y) * AngleAxis(degrees.x, Vector3::right) * AngleAxis(degrees.z, Vector3::forward);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    if (forward == Vector3::zero) return {};
    Vector3 right = Cross(up, forward).Normalized();
    if (right == Vector3::zero) right = AnyPerpendicular(forward);
    // The up column is computed anew, so the given `up` need not be perpendicular to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    const Vector3 axis = Cross(from, to).Normalized();
    // Opposite vectors have a zero cross product yet need a half turn, which any perpendicular
    // axis gives. For equal ones the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), axis == Vector3::zero ? AnyPerpendicular(from.Normalized()) : axis);
}

Quaternion Quaternion::Normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

// Gives back the same rotation as `Euler` took, but not always the same numbers: (90, 30, 10)
// returns as (90, 20, 0).
Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3::right;
    const Vector3 up = *this * Vector3::up;
    const Vector3 forward = *this * Vector3::forward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll turn about the same axis.
    if (level < 1e-4F) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    // Both `right.y` and `up.y` carry the cosine of the pitch, which cancels and leaves the roll.
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)),
            WrappedDegrees(std::atan2(right.y, up.y))};
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    const float side = glm::dot(ToGlm(from), ToGlm(to)) < 0 ? -1 : 1;
    return FromGlm(glm::normalize(ToGlm(from) * (1 - t) + ToGlm(to) * (t * side)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // Unlike an arc cosine of w, this stays accurate for tiny angles; the absolute w picks the
    // short way, so the result is 0 to 180.
    return Degrees(2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For 90 degrees apart and a limit of 30, t is 1/3. Equal rotations with a limit of 0 return
    // before the division by zero.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace qs

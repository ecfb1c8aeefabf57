#pragma once

#include <array>

#include "engine/core/Quaternion.h"

namespace qs {

struct Matrix4 {
    /// Column by column, as GL takes it.
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3::one);

    /// Both look along +z and map depth to -1 to 1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float near, float far);

    /// First `other`, then this.
    Matrix4 operator*(const Matrix4& other) const;
    Matrix4 Inverse() const;

    Vector3 Column(std::size_t index) const { return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]}; }
    Vector3 TransformVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + Column(3); }

    /// TransformPoint with the perspective division.
    Vector3 Project(Vector3 point) const;
};

}  // namespace qs

/*
 * Builds and combines 4x4 transforms, leaving projection, multiplication and inversion to glm.
 * Matrices cross over as raw bits, which works because both sides hold sixteen floats column by
 * column.
 */
#include "engine/core/Matrix4.h"

#include <bit>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace qs {
namespace {

glm::mat4 ToGlm(const Matrix4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Matrix4 FromGlm(const glm::mat4& matrix) { return std::bit_cast<Matrix4>(matrix); }

}  // namespace

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each of the first three columns is where an axis ends up: with no rotation and a scale of
    // (2, 1, 1), the first is (2, 0, 0).
    const Vector3 x = rotation * Vector3::right * scale.x;
    const Vector3 y = rotation * Vector3::up * scale.y;
    const Vector3 z = rotation * Vector3::forward * scale.z;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    return FromGlm(glm::perspectiveLH_NO(Radians(verticalDegrees), aspect, near, far));
}

Matrix4 Matrix4::Orthographic(float halfWidth, float halfHeight, float near, float far) {
    return FromGlm(glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, near, far));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const { return FromGlm(ToGlm(*this) * ToGlm(other)); }

Matrix4 Matrix4::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

Vector3 Matrix4::Project(Vector3 point) const {
    const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
    // Under a perspective matrix w is the depth along z, so a point level with the eye has w 0 and
    // yields the zero vector instead of a division by zero.
    return w == 0 ? Vector3{} : TransformPoint(point) / w;
}

}  // namespace qs

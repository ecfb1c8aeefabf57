/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, one component at
 * a time; the casts to float also cover a Bullet built with double precision.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Quaternion.h"

// Nothing outside engine/physics/ includes this folder.
namespace qs {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }

inline btTransform ToBullet(Pose pose) {
    const Quaternion q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}

}  // namespace qs

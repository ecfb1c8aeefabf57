#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/Bullet.h"

namespace qs {

/// A collider as the physics world last saw it.
struct Volume final : MoveWatcher {
    Volume(Collider& owner, std::vector<Volume*>& changedVolumes)
        : collider(owner), changed(changedVolumes) {}

    void OnMoved() override {
        if (!std::exchange(stale, true)) changed.push_back(this);
    }

    int Layer() const { return collider.object().Layer(); }

    /// Made on first use: nothing ever comes near most of the scenery.
    const std::shared_ptr<btCollisionShape>& Shape();

    Collider& collider;
    std::vector<Volume*>& changed;
    bool stale = false;     ///< Listed in `changed`.
    bool untested = false;  ///< Its overlaps are looked at in the next step.

    btDbvtNode* leaf = nullptr;  ///< Null while it is absent.
    Geometry geometry;
    std::shared_ptr<btCollisionShape> shape;
    std::optional<Pose> pose;  ///< Where it last was present.
    Bounds bounds;
    Ref<RigidBody> body;
    bool hasMoved = false;
    std::vector<Volume*> touching;
};

bool Overlaps(const btConvexShape& shape, const btTransform& place, Volume& volume);

/// Two meshes never overlap.
bool Overlaps(Volume& first, Volume& second);

/// A radius of zero makes it a ray.
std::optional<CastHit> CastAgainst(Volume& volume, Ray ray, float radius, float length);

}  // namespace qs

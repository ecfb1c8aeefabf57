/*
 * Stores placement relative to the parent and derives the world placement only when it is read. A
 * changed local value marks the object and its descendants stale through MarkMoved; World() then
 * recomputes through RefreshWorld, parents first. The world setters convert their value into the
 * parent's space and go through the local ones.
 */
#include "engine/core/SceneObject.h"

namespace qs {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? (parent_->Rotation().Inverse() * rotation).Normalized() : rotation);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    // The game hides things by scaling them to zero, which must not turn their children's places into NaN.
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    // Undoes the parents first, then position, rotation and scale. Unrotated at x 10 with scale 2,
    // world x 14 becomes 4, then 2.
    const Vector3 outer = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 local = localRotation_.Inverse() * (outer - localPosition_);
    return {unscale(local.x, localScale_.x), unscale(local.y, localScale_.y),
            unscale(local.z, localScale_.z)};
}

void SceneObject::RefreshWorld() const {
    const Matrix4 local = Matrix4::Compose(localPosition_, localRotation_, localScale_);
    // Counts refreshes, so several moves without a read between them raise it by one.
    const unsigned version = world_.version + 1;
    if (parent_) {
        const WorldPlacement& outer = parent_->World();
        world_ = {outer.matrix * local, outer.rotation * localRotation_, Scale(outer.scale, localScale_),
                  version};
    } else {
        world_ = {local, localRotation_, localScale_, version};
    }
    worldIsStale_ = false;
}

void SceneObject::MarkMoved() {
    if (std::exchange(worldIsStale_, true)) return;  // A stale object's children are all stale.
    for (MoveWatcher* watcher : watchers_) watcher->OnMoved();
    for (SceneObject* child : children_) child->MarkMoved();
}

}  // namespace qs

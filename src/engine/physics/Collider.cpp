/*
 * Ties a collider to the physics world through its volume, which watches the object while the
 * collider is enabled. Enabling and each change of shape or centre notify the volume through
 * OnMoved. The subclasses turn their dimensions and the object's scale into a Geometry, which
 * WorldBounds then places in the world.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace qs {
namespace {

Vector3 Abs(Vector3 v) { return Max(v, -v); }

}  // namespace

// Defined here, where Volume is a complete type; the header merely declares it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    if (IsActiveAndEnabled()) OnDisable();
    // Changes while the volume is out of the world, so it is removed under its old role and enters
    // under the new one.
    trigger_ = trigger;
    if (IsActiveAndEnabled()) OnEnable();
}

void Collider::SetCentre(Vector3 centre) {
    centre_ = centre;
    MarkChanged();
}

RigidBody* Collider::Body() const { return object().FindInParents<RigidBody>(); }

Bounds Collider::WorldBounds() const {
    return GeometryAt(object().WorldScale())
        .BoundsAt({object().TransformPoint(centre_), object().Rotation()});
}

void Collider::MarkChanged() {
    // A disabled collider can skip this, since OnEnable calls OnMoved anyway.
    if (IsActiveAndEnabled()) volume_->OnMoved();
}

void Collider::OnEnable() {
    if (!volume_) volume_ = std::make_unique<Volume>(*this, Service<PhysicsWorld>().space.changed);
    object().AddWatcher(*volume_);
    volume_->OnMoved();
}

void Collider::OnDisable() {
    object().RemoveWatcher(*volume_);
    Service<PhysicsWorld>().Remove(*volume_);
}

void Collider::OnDestroy() {
    if (volume_) Service<PhysicsWorld>().triggers.DeliverLastExits(*this);
}

BoxCollider::BoxCollider(Vector3 size, Vector3 centre) : size_(size) { centre_ = centre; }

Geometry BoxCollider::GeometryAt(Vector3 scale) const {
    // Half extents: size (2, 4, 6) at scale (1, -1, 0.5) gives (1, 2, 1.5).
    return {Geometry::Kind::Box, Abs(Scale(size_, scale)) / 2};
}

SphereCollider::SphereCollider(float radius, Vector3 centre) : radius_(radius) { centre_ = centre; }

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkChanged();
}

Geometry SphereCollider::GeometryAt(Vector3 scale) const {
    const Vector3 radii = Abs(scale * radius_);
    // A sphere is a capsule with three equal extents. The largest axis wins: radius 0.5 at scale
    // (1, -3, 2) gives 1.5.
    return {Geometry::Kind::Capsule, Vector3::one * std::max({radii.x, radii.y, radii.z})};
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vector3 centre)
    : radius_(radius), height_(height) {
    centre_ = centre;
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkChanged();
}

Geometry CapsuleCollider::GeometryAt(Vector3 scale) const {
    const Vector3 size = Abs(Scale({radius_, height_ / 2, radius_}, scale));
    const float radius = std::max(size.x, size.z);
    // The half height includes the caps, so it is at least the radius. Radius 0.5 and height 2 at
    // scale (1, 0.25, 2) give radius 1 and half height 1, a sphere.
    return {Geometry::Kind::Capsule, {radius, std::max(size.y, radius), radius}};
}

Geometry MeshCollider::GeometryAt(Vector3 scale) const {
    if (!mesh_ || mesh_->indices.empty()) return {};
    return {Geometry::Kind::Mesh, scale, mesh_};
}

}  // namespace qs

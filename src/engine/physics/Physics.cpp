/*
 * Answers casts and overlaps in two stages: the space's trees give candidate volumes by box, then
 * a test against each volume decides. Every query first lets the world catch up, so it sees
 * colliders that changed since the last step. Setting layer pairs writes a table that only the
 * simulation's filters use here.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace qs::Physics {
namespace {

constexpr float longestCast = 2000;

const Space& CurrentSpace() {
    PhysicsWorld& world = Service<PhysicsWorld>();
    world.CatchUp();
    return world.space;
}

bool IsOnLayers(const Volume& volume, LayerMask mask) { return MaskHas(mask, volume.Layer()); }

/// A radius of zero makes it a ray.
std::optional<CastHit> Cast(Ray ray, float radius, float length, LayerMask mask, TriggerRule triggers) {
    ray.direction = ray.direction.Normalized();
    // Clamped first, because the default infinite length would give an end point that is not
    // finite, and the next line would reject the ray.
    length = std::min(length, longestCast);
    // The negated comparison also turns away a length that is NaN.
    if (!(length > 0) || ray.direction == Vector3{} || !ray.At(length).IsFinite()) return std::nullopt;

    std::optional<CastHit> nearest;
    // Candidates come in tree order, not by distance, so all are tested.
    for (Volume* volume : CurrentSpace().Along(ray.origin, ray.At(length), radius, triggers)) {
        if (!IsOnLayers(*volume, mask)) continue;
        const auto hit = CastAgainst(*volume, ray, radius, length);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

}  // namespace

std::optional<CastHit> RayCast(Ray ray, float length, LayerMask mask, TriggerRule triggers) {
    return Cast(ray, 0, length, mask, triggers);
}

std::optional<CastHit> SphereCast(Ray ray, float radius, float length, LayerMask mask, TriggerRule triggers) {
    return Cast(ray, radius, length, mask, triggers);
}

std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, LayerMask mask, TriggerRule triggers) {
    const btSphereShape sphere(radius);
    const btTransform place = ToBullet(Pose{centre});
    std::vector<Collider*> found;
    for (Volume* volume : CurrentSpace().Near(Bounds::Around(centre, Vector3::one * radius * 2), triggers)) {
        if (IsOnLayers(*volume, mask) && Overlaps(sphere, place, *volume)) found.push_back(&volume->collider);
    }
    return found;
}

void SetLayersCollide(int first, int second, bool collide) {
    auto& ignored = Service<PhysicsWorld>().space.ignoredLayers;
    // Both rows are written, since each side's filter is built from its own layer's row.
    for (const auto& [layer, other] : {std::pair{first, second}, std::pair{second, first}}) {
        ignored.at(layer) = collide ? ignored.at(layer) & ~MaskOf(other) : ignored.at(layer) | MaskOf(other);
    }
}

}  // namespace qs::Physics

/*
 * Bounds a posed shape with an upright world box by turning its extents one axis at a time and
 * summing their absolute values.
 */
#include "engine/physics/Geometry.h"

namespace qs {

Bounds Geometry::BoundsAt(Pose pose) const {
    const auto reach = [&](Vector3 local) {
        const Vector3 turned = pose.rotation * local;
        return Max(turned, -turned);
    };
    if (kind == Kind::Capsule) {
        // Radius 0.5 and half height 1, upright: 0.5 of straight part plus 0.5 gives half (0.5, 1,
        // 0.5).
        const Vector3 half = reach({0, extent.y - extent.x, 0}) + Vector3::one * extent.x;
        return Bounds::Around(pose.position, half * 2);
    }
    const Vector3 centre = mesh ? Scale(mesh->bounds.Centre(), extent) : Vector3{};
    const Vector3 size = mesh ? Scale(mesh->bounds.Size(), extent) : extent * 2;
    return Bounds::Around(pose.position + pose.rotation * centre,
                          reach({size.x, 0, 0}) + reach({0, size.y, 0}) + reach({0, 0, size.z}));
}

}  // namespace qs

/*
 * Collects the scene's fixed colliders as world-space triangles for the bake. FromScene filters
 * the colliders and hands boxes to AddBox and capsules to AddColumn, both of which build their
 * faces with AddPrism, while meshes are copied triangle by triangle. Tall upright boxes also leave
 * a filling, which keeps the bake from finding a floor inside them.
 */
#include "engine/core/Scene.h"
#include "engine/navigation/NavBake.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"

namespace qs {
namespace {

/// An upright prism over an outline that runs clockwise seen from above.
void AddPrism(NavGeometry& result, const std::vector<Vector3>& outline, float halfHeight, Pose pose) {
    const auto corner = [&](std::size_t i, float side) {
        return pose.position + pose.rotation * outline[i % outline.size()].WithY(side * halfHeight);
    };
    const auto add = [&](std::initializer_list<Vector3> corners) {
        result.corners.insert(result.corners.end(), corners);
    };
    // Two triangles for each side; the index wraps, so the last side closes on the first corner.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        add({corner(i, 1), corner(i, -1), corner(i + 1, -1)});
        add({corner(i, 1), corner(i + 1, -1), corner(i + 1, 1)});
    }
    // Each end is a fan from corner 0: a box gets two triangles per end. The lower fan is reversed
    // to face down.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        add({corner(0, 1), corner(i, 1), corner(i + 1, 1)});
        add({corner(0, -1), corner(i + 1, -1), corner(i, -1)});
    }
}

void AddBox(NavGeometry& result, Vector3 half, Pose pose) {
    const std::vector<Vector3> outline{
        {-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}};
    AddPrism(result, outline, half.y, pose);
    // Tilted by more than about 0.8 degrees, or under a metre tall: no filling.
    if ((pose.rotation * Vector3::up).y < 0.9999F || half.y < 0.5F) return;

    // A box 2 metres tall standing at height 0 is filled from -0.1 to 1.5, so its floor is covered
    // but its top at 2 stays walkable.
    NavGeometry::Filling filling{.bottom = pose.position.y - half.y - 0.1F,
                                 .top = pose.position.y + half.y - 0.5F};
    for (int i = 0; i < 4; ++i) filling.corners[i] = pose.position + pose.rotation * outline[i];
    result.fillings.push_back(filling);
}

void AddColumn(NavGeometry& result, Vector3 extent, Pose pose) {
    std::vector<Vector3> outline;
    for (int i = 0; i < 12; ++i)
        outline.push_back(Quaternion::Yaw(30.F * float(i)) * Vector3{0, 0, extent.x});
    AddPrism(result, outline, extent.y, pose);
}

}  // namespace

NavGeometry NavGeometry::FromScene(LayerMask layers) {
    NavGeometry result;
    for (const Collider* collider : FindAllInScene<Collider>()) {
        const SceneObject& object = collider->object();
        if (!MaskHas(layers, object.Layer()) || !collider->IsEnabled()) continue;
        if (collider->IsTrigger() || collider->Body()) continue;
        const Geometry shape = collider->GeometryAt(object.WorldScale());
        if (shape.extent == Vector3{}) continue;

        const Pose pose{object.TransformPoint(collider->Centre()), object.Rotation()};
        if (shape.kind == Geometry::Kind::Box) AddBox(result, shape.extent, pose);
        if (shape.kind == Geometry::Kind::Capsule) AddColumn(result, shape.extent, pose);
        if (shape.kind != Geometry::Kind::Mesh) continue;
        for (const std::uint32_t index : shape.mesh->indices) {
            // For a mesh the extent serves as its scale.
            const Vector3 local = Scale(shape.mesh->vertices[index].position, shape.extent);
            result.corners.push_back(pose.position + pose.rotation * local);
        }
    }
    return result;
}

}  // namespace qs

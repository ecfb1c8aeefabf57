/*
 * Queues a mesh for drawing at its object's place, and builds still scenery from one. Drawing and
 * bounds both take their matrix from ToWorld, so a mesh that a material stretches is also measured
 * stretched.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"

namespace qs {

MeshRenderer::MeshRenderer(MeshPtr mesh, Materials materials) : mesh(std::move(mesh)) {
    this->materials = std::move(materials);
}

Matrix4 MeshRenderer::ToWorld() const {
    constexpr std::string_view stretchTo = "_BalloonPosition";
    Matrix4 matrix = object().WorldMatrix();
    // The first material may name a target point. The mesh then starts at the object and its y
    // axis runs to the target: from (0, 1, 0) to (0, 4, 0) the y scale is 3, so a vertex at height
    // 1 lands on the target. The object's own rotation and y scale are dropped.
    if (const Material* material = MaterialOfSlot(materials, 0); material && material->Has(stretchTo)) {
        const Vector3 start = matrix.Column(3);
        const Vector3 reach = material->GetVector(stretchTo) - start;
        const Vector3 scale = object().WorldScale().WithY(reach.Length());
        matrix = Matrix4::Compose(start, Quaternion::FromTo(Vector3::up, reach), scale);
    }
    return matrix;
}

Bounds MeshRenderer::WorldBounds() const { return Transformed(mesh ? mesh->bounds : Bounds{}, ToWorld()); }

void MeshRenderer::Draw(DrawQueue& queue) {
    // The queue gets the addresses of both members, so this renderer must outlive the queue's use
    // of them.
    if (mesh) queue.models.push_back({&mesh, &materials, ToWorld(), WorldBounds()});
}

MeshRenderer& AddScenery(SceneObject& parent, std::string name, MeshPtr mesh, Vector3 position, float yaw,
                         Materials materials) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    object.SetLocalRotation(Quaternion::Yaw(yaw));
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(materials));
    renderer.isStatic = true;
    return renderer;
}

}  // namespace qs

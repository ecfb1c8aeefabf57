#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/Renderer.h"

namespace qs {

/// Draws a mesh that follows bones and blend shapes.
class SkinnedMeshRenderer : public Renderer {
public:
    explicit SkinnedMeshRenderer(MeshPtr mesh = {}, Materials materials = {});

    MeshPtr mesh;

    /// In the order of the mesh's bone numbers; 32 at most. Unless the mesh has bind poses of its own, the
    /// bones must now stand as the mesh was modelled, in the space of this object.
    void SetBones(const std::vector<SceneObject*>& bones);

    /// From 0 to 100. A shape that the mesh lacks is remembered and has no effect.
    float BlendShapeWeight(std::size_t shape) const;
    void SetBlendShapeWeight(std::size_t shape, float weight);

    /// With room for any pose.
    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) override;

private:
    struct Bone {
        Ref<SceneObject> object;
        Matrix4 fromMesh;
    };

    void ApplyBlendShapes();

    std::vector<Bone> bones_;
    std::vector<DrawQueue::Bone> matrices_;
    std::vector<float> weights_;
    MeshPtr shaped_;
    MeshPtr shapedFrom_;
};

}  // namespace qs

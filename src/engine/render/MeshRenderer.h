#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace qs {

/// Draws a mesh where its object is. With no materials the mesh shows its own colours, lit.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, Materials materials = {});

    MeshPtr mesh;

    /// For what seldom changes: it is merged with its neighbours into one draw, and has a true shadow even
    /// at the lowest quality. It may still be moved, recoloured or hidden, at the price of merging again.
    bool isStatic = false;

    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) override;
    const MeshRenderer* AsStatic() const override { return isStatic && mesh ? this : nullptr; }

private:
    Matrix4 ToWorld() const;
};

/// A child of `parent` that draws the mesh and does not move.
MeshRenderer& AddScenery(SceneObject& parent, std::string name, MeshPtr mesh, Vector3 position = {},
                         float yaw = 0, Materials materials = {});

}  // namespace qs

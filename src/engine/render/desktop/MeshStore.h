#pragma once

#include <unordered_map>

#include "engine/render/DrawQueue.h"
#include "engine/render/desktop/Gl.h"

namespace qs {

/// The GPU's copies of meshes. A copy lives as long as its Mesh.
class MeshStore {
public:
    /// How far the first coarse surface may stray from the true one, in metres. Each further level strays
    /// twice as far as the one before it.
    static constexpr float coarseError = 0.022F;
    static constexpr int coarseLevels = 3;

    struct Copy {
        Copy();

        std::weak_ptr<const Mesh> original;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        bool blendsBones = false;  ///< Some vertex follows two.

        /// For each coarse level, where the index buffer holds the same slots with fewer triangles, one after
        /// another. Empty for a mesh that is too large to be small in the picture; a level that would save
        /// nothing over the one before it is left out.
        std::vector<std::vector<Mesh::Slot>> coarseSlots;
    };

    /// Uploads it first when it is new.
    const Copy& Bind(const MeshPtr& mesh);

    /// Uploads quads, to be drawn with six indices each after BindQuads.
    void LoadQuads(std::span<const DrawQueue::Corner> corners);
    void BindQuads() const { glBindVertexArray(quads_.layout); }

    void DropUnused();

private:
    std::unordered_map<const Mesh*, Copy> copies_;
    const Mesh* lastMesh_ = nullptr;
    Copy* lastCopy_ = nullptr;
    Copy quads_;
};

}  // namespace qs

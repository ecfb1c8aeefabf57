#pragma once

#include <unordered_map>

#include "engine/render/DrawQueue.h"
#include "engine/render/desktop/Gl.h"

namespace qs {

/// The GPU's copies of meshes. A copy lives as long as its Mesh.
class MeshStore {
public:
    /// How far a coarse surface may stray from the true one, in metres.
    static constexpr float coarseError = 0.022F;

    struct Copy {
        Copy();

        std::weak_ptr<const Mesh> original;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        bool blendsBones = false;  ///< Some vertex follows two.

        /// Where the index buffer holds the same slots with fewer triangles, one after another. Empty for a
        /// mesh that is too large to be small in the picture.
        std::vector<Mesh::Slot> coarseSlots;
    };

    /// Uploads it first when it is new.
    const Copy& Bind(const MeshPtr& mesh);

    /// Uploads quads, to be drawn with six indices each after BindQuads.
    void LoadQuads(std::span<const DrawQueue::Corner> corners);
    void BindQuads() const { glBindVertexArray(quads_.layout); }

    void DropUnused();

private:
    std::unordered_map<const Mesh*, Copy> copies_;
    Copy quads_;
};

}  // namespace qs

#pragma once

#include <unordered_map>

#include "engine/render/DrawQueue.h"
#include "engine/render/desktop/Gl.h"

namespace qs {

/// The GPU's copies of meshes. A copy lives as long as its Mesh.
class MeshStore {
public:
    struct Copy {
        Copy();

        std::weak_ptr<const Mesh> original;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        bool blendsBones = false;  ///< Some vertex follows two.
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

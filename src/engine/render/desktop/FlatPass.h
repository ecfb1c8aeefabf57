/*
 * Keeps one set of buffers that is refilled for every list, and three programs for plain, textured
 * and clipped batches.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/desktop/TextureStore.h"

namespace qs {

/// Draws DrawLists into the bound framebuffer.
class FlatPass {
public:
    explicit FlatPass(TextureStore& textures);

    void DrawOnScreen(const DrawList& list, Vector2 screenSize);
    void DrawInWorld(const DrawList& list, const Matrix4& toClip);

private:
    void Begin(const DrawList& list);
    void Draw(gl::Program& program, const DrawList::Batch& batch, const Matrix4& toClip);

    // Must outlive the pass.
    TextureStore& textures_;
    gl::Program plain_;
    gl::Program textured_;
    gl::Program clipped_;
    // Holds the vertex format, and the binding of indices_ once Begin has run.
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
};

}  // namespace qs

#pragma once

#include "engine/render/PostVolume.h"
#include "engine/render/View.h"
#include "engine/render/desktop/Gl.h"

namespace qs {

/// Stretches a drawn view over the bound framebuffer, blurring what is out of focus.
class FinishPass {
public:
    FinishPass();

    void Draw(const gl::Target& source, const View& view, const PostVolume::DepthOfField& depthOfField);

private:
    gl::Program copy_;
    gl::Program blur_;
    gl::VertexArray noVertices_;
};

}  // namespace qs

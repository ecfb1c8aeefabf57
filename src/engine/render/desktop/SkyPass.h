#pragma once

#include "engine/render/desktop/Lighting.h"
#include "engine/render/desktop/MeshStore.h"

namespace qs {

/// Fills what the opaque world has left empty.
class SkyPass {
public:
    explicit SkyPass(MeshStore& meshes);

    void Draw(const View& view, const Lighting& lighting);

private:
    MeshStore& meshes_;
    gl::Program dome_;
    gl::Program bodies_;
};

}  // namespace qs

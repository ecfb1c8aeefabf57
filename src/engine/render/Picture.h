#pragma once

#include <functional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace qs {

struct Model {
    MeshPtr mesh;
    Materials materials;
};

struct PictureOptions {
    int size = 192;    ///< Pixels along each side.
    float yaw = 205;   ///< Of the camera: at 180 it sees the model's +z side head on.
    float pitch = 18;  ///< Degrees that it looks down.
};

struct PictureSubject {
    std::function<std::vector<Model>()> models;
    PictureOptions options;
};

/// A picture of models that fill its frame, on a clear ground. Nothing is built or rendered until the
/// picture is first drawn.
inline TexturePtr PictureOf(std::function<std::vector<Model>()> models, PictureOptions options = {}) {
    TexturePtr picture = Texture::RenderTarget(options.size, options.size);
    picture->subject = std::make_shared<PictureSubject>(std::move(models), options);
    return picture;
}

inline TexturePtr PictureOf(MeshPtr mesh, Materials materials = {}, PictureOptions options = {}) {
    return PictureOf([=] { return std::vector<Model>{{mesh, materials}}; }, options);
}

}  // namespace qs

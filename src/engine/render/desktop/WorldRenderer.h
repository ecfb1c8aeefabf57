/*
 * Declares the renderer that owns the meshes, batches and passes for drawing the world, and the
 * scratch targets they share between draws. The texture store and the flat pass come from outside
 * and must outlive it.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/desktop/FinishPass.h"
#include "engine/render/desktop/ShadowMap.h"
#include "engine/render/desktop/SkyPass.h"

namespace qs {

/// Draws what cameras see, and the pictures of models.
class WorldRenderer {
public:
    struct Destination {
        GLuint framebuffer;
        int width;
        int height;
    };

    WorldRenderer(TextureStore& textures, FlatPass& flat);

    void BeginFrame();
    void DrawCamera(const Camera& camera, Destination destination);
    void DrawPicture(const PictureSubject& subject, Destination destination);

private:
    struct Shot {
        std::optional<Colour> background;
        std::span<const FlatLayers::InWorld> flats;
        int samples = 1;
        float scale = 1;
        PostVolume::DepthOfField depthOfField{.blur = 0};
    };

    struct Scratch {
        gl::Target target;
        bool used = true;
    };

    void Draw(const DrawQueue& queue, const Lighting& lighting, const Shot& shot, Destination destination);
    gl::Target& ScratchTarget(int width, int height, int samples);

    // Must stay ahead of surfaces_ and sky_: members are built in the order of declaration, and
    // both are given this store.
    MeshStore meshes_;
    StaticBatches batches_;
    SurfacePass surfaces_;
    SkyPass sky_{meshes_};
    ShadowMap shadowMap_;
    FinishPass finish_;
    // Keyed by width, height and samples.
    std::map<std::array<int, 3>, Scratch> scratch_;
    int mostSamples_ = 1;
};

}  // namespace qs

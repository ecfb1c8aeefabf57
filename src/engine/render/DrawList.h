#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Shapes.h"
#include "engine/render/Texture.h"

namespace qs {

/// Flat, unlit triangles drawn in order with alpha blending: all that the UI asks of the renderer.
struct DrawList {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Colour colour;  ///< Multiplies the texture.
    };

    struct Batch {
        TexturePtr texture;        ///< None draws the plain colour.
        std::optional<Rect> clip;  ///< In the space of the vertices.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// What is to be drawn flat this frame; the UI fills it anew in the Layout step. `Service<FlatLayers>()`.
struct FlatLayers {
    /// A list that lies in the world's x-y plane of `toWorld`, read from its -z side. It is hidden by what
    /// stands before it, and seen by the cameras that see its layer.
    struct InWorld {
        const DrawList* list = nullptr;
        Matrix4 toWorld;
        Rect bounds;  ///< Of its vertices, for culling.
        int layer = defaultLayer;
    };

    std::vector<InWorld> world;
    std::vector<const DrawList*> screen;  ///< In pixels, back to front, over every camera's picture.
};

}  // namespace qs

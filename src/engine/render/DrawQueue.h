#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace qs {

/// What renderers hand to the GPU for one view. It points into them, and lasts less than a frame.
struct DrawQueue {
    /// A bone's matrix without its last row, row by row.
    using Bone = std::array<float, 12>;
    static constexpr std::size_t mostBones = 32;

    struct Model {
        const MeshPtr* mesh;
        const Materials* materials;
        Matrix4 toWorld;
        Bounds bounds;
        std::span<const Bone> bones;  ///< When there are any, they lead to the world and toWorld is unused.
    };

    struct Corner {
        Vector3 position;
        Colour colour;
    };

    /// A run of quads in the world, made anew for each view.
    struct Quads {
        const Material* material;
        Vector3 centre;
        std::size_t firstCorner;
        std::size_t count = 0;
    };

    void BeginQuads(const Material& material, Vector3 centre) {
        quads.push_back({&material, centre, corners.size()});
    }

    /// The corners take the texture's bottom left, top left, top right and bottom right.
    void AddQuad(const std::array<Corner, 4>& quad) {
        corners.insert(corners.end(), quad.begin(), quad.end());
        ++quads.back().count;
    }

    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vector3 centre, Vector3 right, Vector3 up, Colour colour) {
        AddQuad({{{centre - right - up, colour},
                  {centre - right + up, colour},
                  {centre + right + up, colour},
                  {centre + right - up, colour}}});
    }

    View view;
    std::vector<Model> models;
    std::vector<Quads> quads;
    std::vector<Corner> corners;
};

}  // namespace qs

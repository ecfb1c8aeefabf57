#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Shapes.h"

namespace qs {

/// Who walks, and on what. Lengths are metres.
struct NavSettings {
    LayerMask layers = MaskOf(defaultLayer);
    std::optional<Bounds> area;  ///< Leaves out far scenery, which would only slow the bake.
    float agentRadius = 0.3F;    ///< Paths keep this far from walls and drops.
    float agentHeight = 1.2F;
    float maxStep = 0.2F;
    float maxSlopeDegrees = 46;
    float cellSize = 0.15F;  ///< Halving it makes the bake four times as long.
    float cellHeight = 0.05F;
};

/// The scenery that a mesh is baked from, in world space.
struct NavGeometry {
    /// The inside of an upright box, where the floor beneath would otherwise count as a room.
    struct Filling {
        Vector3 corners[4];
        float bottom;
        float top;
    };

    /// The enabled colliders that are not triggers, have no body and lie on those layers.
    static NavGeometry FromScene(LayerMask layers);

    std::vector<Vector3> corners;  ///< Three for each triangle.
    std::vector<Filling> fillings;
};

/// The walkable surface as tiles of bytes, which is also how it is stored.
using NavTiles = std::vector<std::string>;

NavTiles BakeNavTiles(const NavGeometry& geometry, const NavSettings& settings);

/// The side of a tile in metres; the grid starts at the origin.
float NavTileSize(const NavSettings& settings);

}  // namespace qs

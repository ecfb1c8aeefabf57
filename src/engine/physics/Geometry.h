#pragma once

#include "engine/render/Mesh.h"

namespace qs {

/// A collider's shape in metres, around its centre and along its object's axes.
struct Geometry {
    enum class Kind { Box, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// Half a box's size; a capsule's radius, half height and radius; a mesh's scale.
    /// A sphere is a capsule with no straight part.
    Vector3 extent;
    MeshPtr mesh;

    bool operator==(const Geometry&) const = default;
    Bounds BoundsAt(Pose pose) const;
};

}  // namespace qs

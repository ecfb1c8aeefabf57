#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace qs {

/// A small thing by the name that content/items.json gives it; null for an unknown name. Each is life size,
/// upright and facing +z, with its origin where a hand holds it; the skateboard and the shoes stand on
/// theirs.
MeshPtr ItemModel(std::string_view name);

/// A balloon's skin, white, with its knot on the origin.
MeshPtr BalloonMesh();

/// The same as a profile to spin, for one in a colour of its own.
std::vector<Vector2> BalloonProfile();

/// One dash shoe, with its sole on the origin.
MeshPtr ShoeMesh();

/// The corners of a star around the origin, one point upwards.
std::vector<Vector2> StarOutline(int points, float outerRadius, float innerRadius);

}  // namespace qs

#pragma once

#include "engine/render/Mesh.h"

namespace qs {

/// The one body of every figure: nine material slots, and the shapes slim, full and curved.
const MeshPtr& BodyMesh();

/// Its head alone around the origin, with the skin in slot 0 and the face in slot 1.
const MeshPtr& HeadMesh();

}  // namespace qs

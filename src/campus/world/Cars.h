#pragma once

#include "engine/render/Mesh.h"

namespace qs {

class SceneObject;

/// A small open car facing +z, with the driver's seat over its origin.
MeshPtr CarMesh();

/// Parks the cars on the driving green.
void BuildCars(SceneObject& parent);

}  // namespace qs

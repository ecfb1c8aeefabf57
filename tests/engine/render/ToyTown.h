#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

/// Things to draw, as heavy as the game's own.
namespace qs::ToyTown {

Camera& AddCamera(Vector3 position, Vector3 target);
void AddLawn(SceneObject& parent);

/// A skinned figure with nine slots, a hat, a ring and a blob shadow. It faces +z, and walks on the spot when
/// its animator's "Speed" is 1. Its first blend shape makes it stout.
SceneObject& AddFigure(Vector3 position, Colour shirt);

}  // namespace qs::ToyTown

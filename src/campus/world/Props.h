#pragma once

#include <string>

#include "campus/GroundPlan.h"
#include "engine/render/Mesh.h"

namespace qs {

class SceneObject;

/// What the pointer can target but is no ground to walk to.
constexpr int propLayer = 9;

/// An empty child at that spot of the world.
SceneObject& AddAt(SceneObject& parent, std::string name, const plan::Spot& spot);

/// The same with a mesh that never moves, and a solid box that stands on the spot.
SceneObject& AddFixture(SceneObject& parent, std::string name, const plan::Spot& spot, MeshPtr mesh,
                        Vector3 solidSize);

/// A box standing on the object, by which the pointer finds it; walkers pass through.
SceneObject& AddPointerTarget(SceneObject& object, Vector3 size, float foot = 0);

/// The tooltip, that high above the object.
void AddLabel(SceneObject& object, std::string title, std::string description, float height);

/// A child for what is only seen. Upstairs, it shrinks away while the player is on another floor.
SceneObject& AddLook(SceneObject& object);

}  // namespace qs

#pragma once

#include "campus/grounds/Scenery.h"

// What acts or moves among the scenery.

namespace qs {

class BoxCollider;

/// Both buildings; on a client with their doors, lowering walls and hiding floors.
void PlaceBuildings(const Site& site);

/// Clients only: the lift, the windmill's sails, the fountain's spray, the leaves and other small life.
void PlaceMovingThings(SceneObject& looks, SceneObject& root);

/// Where travel points and falls set a visitor down; on a client also the travel points themselves, the
/// recovery point, the ambience's zones and the torches.
void PlaceZones(SceneObject* undergroundLooks, SceneObject& root);

/// The day-night cycle; on a client with the sky, which shows the surface or the underground.
void PlaceSky(SceneObject* surfaceLooks, SceneObject* undergroundLooks);

/// A trigger that the pointer passes through, standing on `foot`.
SceneObject& AddZone(SceneObject& parent, std::string name, Vector3 foot, Vector3 size);

}  // namespace qs

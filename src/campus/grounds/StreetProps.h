#pragma once

#include "campus/grounds/Scenery.h"

namespace qs::props {

void Bench(Scenery& scene);
void LampPost(Scenery& scene);
void Banner(Scenery& scene, Colour colour, const std::string& icon);

/// A board on two posts, read from both sides.
void NameBoard(Scenery& scene, const std::string& text, Colour colour);

struct Pointer {
    std::string text;
    Vector3 towards;  ///< A direction in the signpost's own space.
};
void Signpost(Scenery& scene, const std::vector<Pointer>& pointers);

/// A rail between two points of the present spot's space, which stops an avatar unless it jumps.
void Railing(Scenery& scene, Vector3 from, Vector3 to, Colour colour);

/// A string of little flags between two points.
void Bunting(Scenery& scene, Vector3 from, Vector3 to);

/// In the x-y plane, with its sill at the origin. It is lit at night.
void Window(MeshBuilder& mesh, Vector2 size, Colour frame);

/// A flat round or square of paving with a rim.
void Paving(Scenery& scene, const plan::Place& place, Colour colour, Colour rim);

void Torch(Scenery& scene);

}  // namespace qs::props

/*
 * Declares plant and rock props that model themselves at the origin of the scene's present frame,
 * so callers position them with Scenery::At.
 */
#pragma once

#include "campus/grounds/Scenery.h"

namespace qs::props {

/// Each tree is a little different.
void RoundTree(Scenery& scene, Colour leaves);
void PineTree(Scenery& scene);
void Bush(Scenery& scene, Colour leaves);
void Flowers(Scenery& scene);
void Tuft(Scenery& scene);
void Boulder(Scenery& scene, float radius);
void Hedge(Scenery& scene, float length);
void FlowerBed(Scenery& scene, Vector2 size);
void PotPlant(Scenery& scene);

}  // namespace qs::props

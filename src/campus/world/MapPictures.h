#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Texture.h"

namespace qs {

class Map;

/// Gives the map its colour-coded levels, painted from the ground plan.
void PaintMapLevels(Map& map);

/// The campus from above as a visitor's map shows it, north up.
const TexturePtr& IllustratedMap();

/// Where a position lies on that picture, from 0 to 1.
Vector2 OnIllustratedMap(Vector3 position);

}  // namespace qs

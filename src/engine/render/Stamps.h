#pragma once

#include "engine/render/Texture.h"

namespace qs {

/// White shapes on a clear ground, for particles, sprites and glows.
enum class Stamp { SoftDot, Disc, Triangle, Star, Leaf };

const TexturePtr& TextureOf(Stamp stamp);

}  // namespace qs

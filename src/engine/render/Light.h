#pragma once

#include "engine/core/Colour.h"
#include "engine/render/EnabledList.h"

namespace qs {

/// A lamp that shines all round and casts no shadow; the sun belongs to the Environment. Only the few
/// nearest to the camera are drawn.
class Light : public EnabledList<Light> {
public:
    Colour colour = Colour::Hex(0xFFC266);
    float intensity = 1;
    float range = 7;  ///< Metres, at which it has faded to nothing.
    bool onlyAtNight = false;
};

}  // namespace qs

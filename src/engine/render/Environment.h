#pragma once

#include "engine/core/Colour.h"
#include "engine/render/EnabledList.h"

namespace qs {

/// The light and the sky at one moment; by default, a fine morning. A surface shows its colour times the
/// ambient light plus the sun's, so those two add up to about white by day.
struct Atmosphere {
    /// A whole day of light: the sun rises at 6 and sets at 20, and then the moon is the sun.
    static Atmosphere AtHour(float hour);

    Vector3 towardsSun{-0.45F, 0.74F, -0.5F};
    Colour sun{0.45F, 0.35F, 0.14F, 1};
    Colour ambientSky{0.66F, 0.73F, 0.90F, 1};     ///< On what faces up.
    Colour ambientGround{0.75F, 0.73F, 0.81F, 1};  ///< On what faces down.
    Colour zenith = Colour::Hex(0x3D93F0);
    Colour horizon = Colour::Hex(0xCDEBFA);  ///< Also the colour of the fog.
    Colour sunDisc = Colour::Hex(0xFFF8DC);  ///< Clear for none.
    Colour clouds = Colour::white;           ///< Clear for none.
    float stars = 0;
    float night = 0;  ///< From 0 to 1; lights windows and lamps.
};

Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t);

struct Fog {
    float startDistance = 35;
    float endDistance = 260;    ///< Nothing is seen beyond it.
    float distanceFalloff = 1;  ///< The higher, the longer the air stays clear.
    float skyboxFill = 0;       ///< From 0 to 1: how far up the sky the fog reaches.
    float topHeight = -1000;    ///< Below this height the fog thickens downwards, however near.
    float depth = 10;           ///< Metres below the top at which it is complete.
};

/// The scene's light, sky and fog. The one enabled last holds; without any, the defaults do.
class Environment : public EnabledList<Environment> {
public:
    static Environment* Current() { return AllEnabled().empty() ? nullptr : AllEnabled().back(); }

    Atmosphere atmosphere;
    Fog fog;
    bool drawSky = true;  ///< Else the background is the colour of the fog.
};

}  // namespace qs

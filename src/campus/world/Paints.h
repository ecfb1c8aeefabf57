/*
 * Names the shared colours for meshes and panels as compile-time constants, and gathers six of
 * them in party for things that should differ in colour.
 */
#pragma once

#include <array>

#include "engine/core/Colour.h"

namespace qs {

/// The colours of things to find, hold and use.
namespace paints {

constexpr Colour cream = Colour::Hex(0xFFF6E3);
constexpr Colour ink = Colour::Hex(0x2B3050);
constexpr Colour steel = Colour::Hex(0xB9C2D6);
constexpr Colour wood = Colour::Hex(0xC98F5A);
constexpr Colour bark = Colour::Hex(0x8A5A3C);
constexpr Colour coral = Colour::Hex(0xF2603F);
constexpr Colour pink = Colour::Hex(0xFF7FA8);
constexpr Colour gold = Colour::Hex(0xFFC53D);
constexpr Colour lemon = Colour::Hex(0xFFE873);
constexpr Colour leaf = Colour::Hex(0x4FAE5B);
constexpr Colour lime = Colour::Hex(0x9AD864);
constexpr Colour teal = Colour::Hex(0x2FBFA8);
constexpr Colour sky = Colour::Hex(0x46B4EE);
constexpr Colour violet = Colour::Hex(0x9880D6);

// PostersMesh indexes this with 0 to 5, so it needs at least six entries; their order decides
// which poster gets which colour.
constexpr std::array party{coral, gold, teal, sky, violet, pink};

}  // namespace paints

}  // namespace qs

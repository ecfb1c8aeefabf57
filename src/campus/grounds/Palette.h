#pragma once

#include "engine/core/Colour.h"

/// The colours of which the campus is made.
namespace qs::palette {

constexpr Colour grass = Colour::Hex(0x7FC45A);
constexpr Colour leaf = Colour::Hex(0x4FAE55);
constexpr Colour lime = Colour::Hex(0x9AD455);
constexpr Colour pine = Colour::Hex(0x2F8F63);
constexpr Colour blossom = Colour::Hex(0xF7A8C4);
constexpr Colour amber = Colour::Hex(0xF2A23C);
constexpr Colour rust = Colour::Hex(0xDD6B3D);

constexpr Colour paving = Colour::Hex(0xF1E2C2);
constexpr Colour kerb = Colour::Hex(0xD6BF97);
constexpr Colour sand = Colour::Hex(0xEBD49B);
constexpr Colour earth = Colour::Hex(0xB98556);
constexpr Colour stone = Colour::Hex(0xB7B9C6);
constexpr Colour rock = Colour::Hex(0x858DA6);
constexpr Colour concrete = Colour::Hex(0xC3CADB);
constexpr Colour water = Colour::Hex(0x55BDE6);

constexpr Colour cream = Colour::Hex(0xFFF3DC);
constexpr Colour chalk = Colour::Hex(0xFFFFFF);
constexpr Colour brick = Colour::Hex(0xE08A66);
constexpr Colour tile = Colour::Hex(0xD2573F);
constexpr Colour slate = Colour::Hex(0x4A5A80);
constexpr Colour ink = Colour::Hex(0x262D4A);
constexpr Colour oak = Colour::Hex(0xD39A5C);
constexpr Colour bark = Colour::Hex(0x8A5A3C);
constexpr Colour glass = Colour::Hex(0xA5DAF2);
constexpr Colour lamplight = Colour::Hex(0xFFE3A0);

constexpr Colour gold = Colour::Hex(0xFFC53D);
constexpr Colour teal = Colour::Hex(0x35B5A5);
constexpr Colour coral = Colour::Hex(0xF2705B);
constexpr Colour sky = Colour::Hex(0x4FA9E8);
constexpr Colour violet = Colour::Hex(0x9880D6);
constexpr Colour berry = Colour::Hex(0xB8385F);

/// One of six cheerful colours, for things that come in rows.
constexpr Colour Bright(int index) {
    constexpr Colour colours[] = {coral, sky, gold, violet, teal, blossom};
    return colours[unsigned(index) % 6];
}

}  // namespace qs::palette

/// The heights of what lies flat on the ground. They stay below 0, where avatars draw their rings and
/// shadows.
namespace qs::level {

constexpr float lawn = -0.03F;
constexpr float stripe = -0.025F;
constexpr float kerb = -0.02F;
constexpr float path = -0.015F;
constexpr float rim = -0.01F;
constexpr float plaza = -0.005F;
constexpr float paint = 0;

}  // namespace qs::level

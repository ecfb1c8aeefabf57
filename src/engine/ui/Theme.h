#pragma once

#include "engine/core/Colour.h"

namespace qs {

/// A colour for the UI: a fixed one, or one that follows the theme's accent. Any Colour can be assigned to
/// it.
struct Paint : Colour {
    enum class Role { Fixed, Accent, OnAccent, AccentInk, AccentSoft };

    constexpr Paint(Colour colour = {}, Role role = Role::Fixed) : Colour(colour), role(role) {}
    constexpr Paint WithAlpha(float alpha) const { return {Colour::WithAlpha(alpha), role}; }

    /// What is drawn just now.
    Colour Resolve() const;

    Role role;
};

enum class Font { Body, Strong, Heading };

struct TextStyle {
    Font font = Font::Body;
    float size = 14;  ///< In canvas units.
    Paint colour;

    constexpr TextStyle In(Paint other) const { return {font, size, other}; }
    constexpr TextStyle Sized(float other) const { return {font, other, colour}; }
};

/// From 1 for equal colours to 21 for black on white. Text needs 4.5.
float Contrast(Colour a, Colour b);

/// The one look of every screen. Lengths are canvas units: a 16:9 screen is 960x540 of them in landscape and
/// 405x720 in portrait.
namespace theme {

constexpr Colour ink = Colour::Hex(0x1E2440);      ///< Text on light surfaces.
constexpr Colour muted = Colour::Hex(0x5A6180);    ///< Less important text.
constexpr Colour surface = Colour::Hex(0xFFFFFF);  ///< Cards.
constexpr Colour sunken = Colour::Hex(0xF0F2F8);   ///< Wells and fields on a card.
constexpr Colour line = Colour::Hex(0xD5D9E8);
constexpr Colour glass = Colour::Hex(0x1E2440).WithAlpha(0.86F);  ///< Behind white text over the world.
constexpr Colour scrim = Colour::Hex(0x12162B).WithAlpha(0.55F);  ///< Dims what lies behind a modal.
constexpr Colour danger = Colour::Hex(0xC92F45);
constexpr Colour success = Colour::Hex(0x14804A);
constexpr Colour gold = Colour::Hex(0xFFC53D);

constexpr Paint accent{Colour::white, Paint::Role::Accent};          ///< Fills.
constexpr Paint onAccent{Colour::white, Paint::Role::OnAccent};      ///< Text on `accent`.
constexpr Paint accentSoft{Colour::white, Paint::Role::AccentSoft};  ///< A pale wash of it.
constexpr Paint accentInk{Colour::white, Paint::Role::AccentInk};    ///< Text on light surfaces.

/// Every accented widget follows at once. The colour is darkened where its text would be hard to read.
void SetAccent(Colour colour);

/// White or ink, whichever reads better on that background.
Colour TextOn(Colour background);

constexpr TextStyle display{Font::Heading, 36, ink};
constexpr TextStyle title{Font::Heading, 24, ink};
constexpr TextStyle heading{Font::Heading, 18, ink};
constexpr TextStyle body{Font::Body, 14, ink};
constexpr TextStyle label{Font::Strong, 14, ink};
constexpr TextStyle caption{Font::Body, 12, muted};

constexpr float gapSmall = 4;
constexpr float gap = 8;
constexpr float gapLarge = 12;
constexpr float margin = 16;   ///< From the screen's edge.
constexpr float padding = 20;  ///< Inside a card.

constexpr float radius = 10;
constexpr float cardRadius = 18;
constexpr float round = 10'000;  ///< A radius that makes a pill or a disc.
constexpr float cardShadow = 16;

constexpr float controlHeight = 38;
constexpr float iconSize = 20;
constexpr float modalWidth = 420;

/// Sort orders of screen canvases.
constexpr int hudOrder = 0;
constexpr int screenOrder = 100;
constexpr int modalOrder = 200;
constexpr int toastOrder = 300;
constexpr int consoleOrder = 900;
constexpr int popupOrder = 1000;

}  // namespace theme
}  // namespace qs

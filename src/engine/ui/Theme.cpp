/*
 * Derives a small set of colours from one accent and looks them up whenever a Paint is resolved,
 * so a new accent shows at the next Resolve. The choices between light and dark all rest on
 * Contrast.
 */
#include "engine/ui/Theme.h"

#include "engine/core/Maths.h"
#include "engine/core/Peer.h"

namespace qs {
namespace {

float Luminance(Colour colour) {
    const auto linear = [](float c) {
        return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
    };
    return 0.2126F * linear(colour.r) + 0.7152F * linear(colour.g) + 0.0722F * linear(colour.b);
}

// A colour that already has the contrast comes back unchanged.
Colour DarkenedAgainst(Colour colour, Colour light, float contrast) {
    while (Contrast(colour, light) < contrast) colour = colour.Shaded(0.97F);
    return colour;
}

struct AccentColours {
    explicit AccentColours(Colour chosen = Colour::Hex(0x5B4FE0)) {
        // A light accent stays as chosen and carries ink. Any other is darkened until white text
        // on it reaches 4.6, just above the 4.5 that text needs.
        const bool isLight = Contrast(chosen, theme::ink) >= 6;
        fill = isLight ? chosen : DarkenedAgainst(chosen, Colour::white, 4.6F);
        onFill = isLight ? theme::ink : Colour::white;
        soft = Lerp(Colour::white, chosen, isLight ? 0.24F : 0.13F);
        // Well past what reading needs, as hovering and pressing darken the wash under it, and a pale hue
        // such as lilac read faintly on its wash at 5.4 to 1.
        ink = DarkenedAgainst(chosen, soft, 7);
    }

    Colour fill, onFill, soft, ink;
};

}  // namespace

float Contrast(Colour a, Colour b) {
    // The 0.05 keeps the divisor above zero and sets the top of the range: 1.05 / 0.05 is 21.
    const float first = Luminance(a) + 0.05F;
    const float second = Luminance(b) + 0.05F;
    return std::max(first, second) / std::min(first, second);
}

Colour Paint::Resolve() const {
    switch (role) {
        // The alpha is the paint's own, so a faded accent stays faded when the accent changes.
        case Role::Accent: return Service<AccentColours>().fill.WithAlpha(a);
        case Role::OnAccent: return Service<AccentColours>().onFill.WithAlpha(a);
        case Role::AccentInk: return Service<AccentColours>().ink.WithAlpha(a);
        case Role::AccentSoft: return Service<AccentColours>().soft.WithAlpha(a);
        case Role::Fixed: break;
    }
    return *this;
}

void theme::SetAccent(Colour colour) { Service<AccentColours>() = AccentColours(colour.WithAlpha(1)); }

Colour theme::TextOn(Colour background) {
    return Contrast(background, ink) > Contrast(background, Colour::white) ? ink : Colour::white;
}

}  // namespace qs

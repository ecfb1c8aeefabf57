#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qs {

/// sRGB, each channel from 0 to 1, alpha not multiplied in.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const Colour white, black, clear;

    static constexpr Colour Bytes(int r, int g, int b, int a = 255) {
        return Colour{float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }

    /// Opaque, from 0xRRGGBB.
    static constexpr Colour Hex(std::uint32_t rgb) {
        return Bytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255));
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the common colour names.
    static std::optional<Colour> Parse(std::string_view text);

    constexpr bool operator==(const Colour&) const = default;
    constexpr Colour operator+(Colour c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Colour operator-(Colour c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Colour operator*(Colour c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Colour operator*(float f) const { return {r * f, g * f, b * f, a * f}; }

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Darker below 1 and lighter above it, as opaque as before.
    constexpr Colour Shaded(float factor) const { return (*this * factor).WithAlpha(a); }
};

inline constexpr Colour Colour::white{1, 1, 1, 1};
inline constexpr Colour Colour::black{0, 0, 0, 1};
inline constexpr Colour Colour::clear{0, 0, 0, 0};

}  // namespace qs

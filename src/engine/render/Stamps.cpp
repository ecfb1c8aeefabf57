/*
 * Paints each stamp as a white bitmap whose alpha comes from a formula. All of them are painted at
 * the first call of TextureOf and then shared.
 */
#include "engine/render/Stamps.h"

#include <array>

#include "engine/core/Vector2.h"

namespace qs {
namespace {

/// `p` runs from -1 to 1 each way.
float Opacity(Stamp stamp, Vector2 p) {
    // `depth` is how far a point lies within the outline; the 0.06 ramp softens the edge.
    const auto inside = [](float depth) { return SmoothStep(0, 0.06F, depth); };
    const float x = std::abs(p.x);
    switch (stamp) {
        // The limits run backwards: opaque up to 0.15 from the centre, clear from 1 outwards.
        case Stamp::SoftDot: return SmoothStep(1, 0.15F, p.Length());
        case Stamp::Disc: return inside(0.97F - p.Length());
        // The greatest of the distances towards three sides, each 0.48 from the centre, which puts
        // the top corner at y = 0.96.
        case Stamp::Triangle: return inside(0.48F - std::max(-p.y, x * 0.866F + p.y * 0.5F));
        // The square roots bend the sides inwards and leave four points on the axes.
        case Stamp::Star: return inside(1 - std::sqrt(x) - std::sqrt(std::abs(p.y)) + 0.1F);
        // The overlap of two circles of radius 1.2, centred 0.7 to either side, so the leaf is 0.5
        // wide each way from its middle.
        case Stamp::Leaf: return inside(1.2F - Vector2{x + 0.7F, p.y}.Length());
    }
    return 0;
}

TexturePtr Paint(Stamp stamp) {
    constexpr int size = 64;
    Bitmap bitmap = Bitmap::Filled(size, size, Colour::clear);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel 0 maps to -1 and pixel 63 to 1.
            const Vector2 p = Vector2{float(x), float(y)} * (2.0F / (size - 1)) - Vector2{1, 1};
            bitmap.Set(x, y, Colour::white.WithAlpha(Opacity(stamp, p)));
        }
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

}  // namespace

const TexturePtr& TextureOf(Stamp stamp) {
    // The order must match the enum, whose value is the index.
    static const std::array textures{Paint(Stamp::SoftDot), Paint(Stamp::Disc), Paint(Stamp::Triangle),
                                     Paint(Stamp::Star), Paint(Stamp::Leaf)};
    return textures.at(std::size_t(stamp));
}

}  // namespace qs

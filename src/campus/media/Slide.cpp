#include "campus/media/Slide.h"

#include <array>
#include <cstring>

#include "engine/core/Maths.h"
#include "engine/core/Peer.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

Bytes BytesOf(Colour colour) {
    const auto byte = [](float channel) { return std::uint8_t(std::lround(Clamp01(channel) * 255)); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), 255};
}

/// `cover` is from 0 to 256.
void Blend(Bitmap& pixels, int x, int y, Bytes colour, int cover) {
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return;
    std::uint8_t* pixel = &pixels.rgba[std::size_t(y * pixels.width + x) * 4];
    for (int c = 0; c < 3; ++c) pixel[c] += ((colour[c] - pixel[c]) * cover + 128) >> 8;
}

}  // namespace

Lettering Lettering::Line(const std::string& text, Font font, int size) {
    Fonts& fonts = *Device<Fonts>();
    Lettering line;
    for (const Fonts::Glyph& glyph : fonts.Shape(text, {font})) {
        const float pen = line.width + glyph.shiftX * float(size);
        line.glyphs.push_back(fonts.Rasterise(glyph.id, size, pen - std::floor(pen)));
        line.glyphs.back().left += int(std::floor(pen));
        line.width += glyph.advance * float(size);
    }
    return line;
}

Lettering Lettering::Icon(const std::string& name, int size) {
    const std::optional<Fonts::GlyphId> glyph = Device<Fonts>()->Icon(name);
    if (!glyph) throw std::invalid_argument("there is no icon named '" + name + "'");
    return {{Device<Fonts>()->Rasterise(*glyph, size, 0)}, float(size)};
}

std::vector<Lettering> Lettering::Paragraph(const std::string& text, Font font, int size, float width) {
    std::vector<Lettering> lines;
    std::string line;
    for (const std::string& word : Split(text, ' ')) {
        line += (line.empty() ? "" : " ") + word;
        Lettering longer = Line(line, font, size);
        if (lines.empty() || longer.width > width) {
            line = word;
            lines.push_back(Line(word, font, size));
        } else {
            lines.back() = std::move(longer);
        }
    }
    return lines;
}

Slide::Slide(Colour bottom, Colour top)
    : pixels_{width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 4)} {
    for (int y = 0; y < height; ++y) {
        const Bytes colour = BytesOf(Lerp(bottom, top, float(y) / height));
        std::uint8_t* row = &pixels_.rgba[std::size_t(y) * width * 4];
        for (int x = 0; x < width; ++x) std::memcpy(row + std::ptrdiff_t{x} * 4, colour.data(), 4);
    }
}

void Slide::Capsule(Vector2 centre, float halfLength, float radius, Colour colour) {
    const Bytes bytes = BytesOf(colour);
    const float reach = halfLength + radius + 1;
    const float solid = std::pow(std::max(0.0F, radius - 0.5F), 2.0F);
    const float clear = std::pow(radius + 0.5F, 2.0F);
    for (int y = std::max(0, int(centre.y - radius - 1)); y < std::min(height, int(centre.y + radius + 2));
         ++y) {
        for (int x = std::max(0, int(centre.x - reach)); x < std::min(width, int(centre.x + reach + 1));
             ++x) {
            const float across = std::max(0.0F, std::abs(float(x) - centre.x) - halfLength);
            const float squared = across * across + (float(y) - centre.y) * (float(y) - centre.y);
            if (squared >= clear) continue;
            const float cover = squared < solid ? 1 : radius + 0.5F - std::sqrt(squared);
            Blend(pixels_, x, y, bytes, int(cover * colour.a * 256));
        }
    }
}

void Slide::Write(const Lettering& lettering, Vector2 baseline, Colour colour) {
    const Bytes bytes = BytesOf(colour);
    for (const Fonts::Picture& glyph : lettering.glyphs) {
        const Bitmap& shape = glyph.pixels;
        for (int y = 0; y < shape.height; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                const float cover = shape.rgba[std::size_t(y * shape.width + x) * 4 + 3];
                if (cover > 0)
                    Blend(pixels_, int(baseline.x) + glyph.left + x, int(baseline.y) + glyph.bottom + y,
                          bytes, int(cover * colour.a));
            }
        }
    }
}

}  // namespace qs

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/ui/Theme.h"

namespace qs {

/// The device that shapes and rasterises text. A peer without one estimates its texts and draws no UI.
class Fonts {
public:
    struct Style {
        Font font = Font::Body;
        bool bold = false;
        bool italic = false;
    };

    struct GlyphId {
        std::uint16_t face = 0;
        std::uint16_t index = 0;
    };

    /// Lengths are fractions of the type size.
    struct Glyph {
        GlyphId id;
        std::size_t offset = 0;  ///< Of its first byte in the text.
        float advance = 0;
        float shiftX = 0;
        float shiftY = 0;
    };

    struct Picture {
        Bitmap pixels;
        int left = 0;    ///< From the pen to the picture's left edge.
        int bottom = 0;  ///< From the baseline to its bottom edge.
        bool coloured = false;
    };

    virtual ~Fonts() = default;

    /// One line, left to right. Characters that the font lacks come from the other fonts.
    virtual std::vector<Glyph> Shape(std::string_view text, Style style) = 0;

    /// An icon fills the square that stands on the baseline. An unknown name is logged once.
    virtual std::optional<GlyphId> Icon(const std::string& name) = 0;

    /// `shift` moves the glyph right by a fraction of a pixel.
    virtual Picture Rasterise(GlyphId glyph, int pixelSize, float shift) = 0;
};

}  // namespace qs

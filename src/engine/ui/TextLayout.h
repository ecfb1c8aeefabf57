#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Fonts.h"
#include "engine/ui/UiGeometry.h"

namespace qs {

/// A text as glyphs and lines. It is shaped again only when the text or its style has changed.
class TextLayout {
public:
    struct Glyph {
        enum class Kind { Ink, Space, LineBreak };

        Fonts::GlyphId id;
        Kind kind = Kind::Ink;
        std::size_t offset = 0;  ///< Of its first byte in the text, markup aside.
        float size = 0;
        float advance = 0;
        Vector2 shift;
        std::optional<Colour> colour;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0;  ///< Of its largest type.
        bool elided = false;

        float Height() const { return size * 1.32F; }
        /// From the top; it centres capital letters in the line.
        float Baseline() const { return size * 1.02F; }
    };

    void Set(const std::string& text, Font font, float size, bool markup);

    /// `wanted` is the widest paragraph and `least` the widest word.
    Extent Width() const { return width_; }

    /// Breaks at spaces, or inside a word that is too long. What does not fit in the height or in `maxLines`
    /// (0 for any number) gives way to an ellipsis.
    std::vector<Line> Break(Vector2 room, bool wrap, int maxLines) const;
    static float Height(const std::vector<Line>& lines);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const Glyph& Ellipsis() const { return ellipsis_; }

    /// Changes with every new shaping.
    unsigned Version() const { return version_; }

    /// The pixel size to rasterise at, as a factor on the type size. While the scale is changing it keeps an
    /// earlier one, so that a tween does not fill the atlas.
    class RasterScale {
    public:
        float For(float scale);

    private:
        float last_ = 0;
        float chosen_ = 0;
        int steadyFrames_ = 0;
    };

private:
    void Append(std::string_view text, Fonts::Style style, Glyph pattern);
    void Measure();
    Line LineOf(std::size_t first, std::size_t end) const;
    std::size_t LineEnd(std::size_t first, float width) const;
    void Elide(Line& line, float width) const;

    std::string text_;
    Font font_ = Font::Body;
    float size_ = 0;
    bool markup_ = false;
    Fonts* fonts_ = nullptr;
    unsigned version_ = 0;
    std::vector<Glyph> glyphs_;
    Glyph ellipsis_;
    Extent width_;
};

}  // namespace qs

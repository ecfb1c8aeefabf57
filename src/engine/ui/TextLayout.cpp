/*
 * Shapes a text into one flat run of glyphs and cuts that run into lines for a given room. Set
 * does the shaping and measuring; Break can then be called for different rooms without shaping
 * again. Lines refer to glyphs by index, so they hold only until Version changes.
 */
#include "engine/ui/TextLayout.h"

#include "engine/core/Peer.h"
#include "engine/core/Strings.h"
#include "engine/ui/Markup.h"

namespace qs {
namespace {

using Kind = TextLayout::Glyph::Kind;

/// Rounding in a layout must not push a text's last word onto another line.
constexpr float tolerance = 0.05F;

// Used when there is no Fonts device. Advances are shares of the type size, which Append
// multiplies in: at size 14 a space takes 3.92.
std::vector<Fonts::Glyph> Estimate(std::string_view text) {
    std::vector<Fonts::Glyph> glyphs;
    for (std::size_t offset = 0; offset < text.size(); NextCharacter(text, offset)) {
        glyphs.push_back({.offset = offset, .advance = text[offset] == ' ' ? 0.28F : 0.54F});
    }
    return glyphs;
}

}  // namespace

void TextLayout::Set(const std::string& text, Font font, float size, bool markup) {
    Fonts* fonts = Device<Fonts>();
    // Without the version check, a first call whose arguments equal the defaults would return here
    // and leave the ellipsis unshaped.
    if (version_ > 0 && text == text_ && font == font_ && size == size_ && markup == markup_ &&
        fonts == fonts_)
        return;
    text_ = text;
    font_ = font;
    size_ = size;
    markup_ = markup;
    fonts_ = fonts;
    ++version_;

    glyphs_.clear();
    Append("…", {font}, {.size = size});
    ellipsis_ = glyphs_.at(0);
    glyphs_.clear();

    std::size_t offset = 0;
    for (const TextSpan& span : markup ? ParseMarkup(text) : std::vector<TextSpan>{{text}}) {
        Append(span.text, {font, span.bold, span.italic},
               {.offset = offset, .size = span.size.value_or(size) * span.scale, .colour = span.colour});
        offset += span.text.size();
    }
    Measure();
}

void TextLayout::Append(std::string_view text, Fonts::Style style, Glyph pattern) {
    std::string printable(text);
    // Replaced byte for byte, so that offsets still match `text`, where a newline is told from
    // other blanks below. As signed values, the bytes of UTF-8 characters would count as less than
    // a space.
    std::ranges::replace_if(printable, [](unsigned char byte) { return byte < ' '; }, ' ');
    for (const Fonts::Glyph& shaped : fonts_ ? fonts_->Shape(printable, style) : Estimate(printable)) {
        Glyph& glyph = glyphs_.emplace_back(pattern);
        glyph.id = shaped.id;
        glyph.offset += shaped.offset;
        glyph.advance = shaped.advance * pattern.size;
        glyph.shift = Vector2{shaped.shiftX, shaped.shiftY} * pattern.size;
        if (printable[shaped.offset] == ' ')
            glyph.kind = text[shaped.offset] == '\n' ? Kind::LineBreak : Kind::Space;
    }
}

void TextLayout::Measure() {
    width_ = {};
    float paragraph = 0;
    float word = 0;
    for (const Glyph& glyph : glyphs_) {
        paragraph = glyph.kind == Kind::LineBreak ? 0 : paragraph + glyph.advance;
        word = glyph.kind == Kind::Ink ? word + glyph.advance : 0;
        // Widths are taken at ink, so trailing spaces add nothing. Estimated at size 10, "ab cd"
        // gives a least width of 10.8 and a wanted one of 24.4.
        if (glyph.kind == Kind::Ink)
            width_ = {std::max(width_.least, word), std::max(width_.wanted, paragraph)};
    }
}

// Trailing blanks are dropped, so the line may end before `end`. Break starts the next line from
// its own `end`, not from the line's.
TextLayout::Line TextLayout::LineOf(std::size_t first, std::size_t end) const {
    while (end > first && glyphs_[end - 1].kind != Kind::Ink) --end;
    Line line{first, end};
    for (std::size_t i = first; i < end; ++i) {
        line.width += glyphs_[i].advance;
        line.size = std::max(line.size, glyphs_[i].size);
    }
    if (first == end) line.size = size_;
    return line;
}

std::size_t TextLayout::LineEnd(std::size_t first, float width) const {
    std::size_t wordStart = first;
    float used = 0;
    for (std::size_t i = first; i < glyphs_.size(); ++i) {
        if (glyphs_[i].kind == Kind::LineBreak) return i + 1;
        used += glyphs_[i].advance;
        if (glyphs_[i].kind == Kind::Space) {
            wordStart = i + 1;
        } else if (used > width + tolerance && i > first && glyphs_[i].offset != glyphs_[i - 1].offset) {
            // At least one glyph is taken, so Break moves on however narrow the room is. Glyphs
            // that share an offset stay together.
            return wordStart > first ? wordStart : i;
        }
    }
    return glyphs_.size();
}

void TextLayout::Elide(Line& line, float width) const {
    std::size_t end = line.end;
    for (float used = line.width; end > line.first && used + ellipsis_.advance > width;)
        used -= glyphs_[--end].advance;
    line = LineOf(line.first, end);
    line.width += ellipsis_.advance;
    line.elided = true;
}

std::vector<TextLayout::Line> TextLayout::Break(Vector2 room, bool wrap, int maxLines) const {
    std::vector<Line> lines;
    float height = 0;
    std::size_t first = 0;
    do {
        const std::size_t end = LineEnd(first, wrap ? room.x : infinity);
        Line line = LineOf(first, end);
        height += line.Height();
        // The 0.3 is the part of a line below its baseline (1.32 less 1.02 of its size), which may
        // stick out: at size 10, two lines of 13.2 fit in a height of 24. A `maxLines` of 0
        // matches only before the first line, which is kept regardless.
        const bool isFull = height > room.y + line.size * 0.3F || int(lines.size()) == maxLines;
        if (isFull && !lines.empty()) {
            if (!lines.back().elided) Elide(lines.back(), room.x);
            break;
        }
        if (!wrap && line.width > room.x + tolerance) Elide(line, room.x);
        lines.push_back(line);
        first = end;
    } while (first < glyphs_.size());
    return lines;
}

float TextLayout::Height(const std::vector<Line>& lines) {
    float height = 0;
    for (const Line& line : lines) height += line.Height();
    return height;
}

// Adopts a scale on the third call in a row that brings it, or at once when it is above 1.3 times
// the chosen one or below 1/1.6 of it. A tween from 1 to 1.2 therefore stays at 1 until it rests.
float TextLayout::RasterScale::For(float scale) {
    steadyFrames_ = std::abs(scale - last_) < scale * 1e-4F ? std::min(steadyFrames_ + 1, 2) : 0;
    last_ = scale;
    if (steadyFrames_ == 2 || scale > chosen_ * 1.3F || scale < chosen_ / 1.6F) chosen_ = scale;
    return chosen_;
}

}  // namespace qs

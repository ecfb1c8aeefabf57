/*
 * Fits, measures and draws a text, plain or with markup. Fit breaks it into lines for a given
 * room, shrinking it if allowed, and keeps the result until the text, style or room changes.
 * Measuring and drawing keep separate results, as they ask for different rooms.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Markup.h"
#include "engine/ui/UiPainter.h"

namespace qs {
namespace {

bool HasEllipsis(const std::vector<TextLayout::Line>& lines) {
    return std::ranges::any_of(lines, &TextLayout::Line::elided);
}

}  // namespace

void Text::SetStyle(TextStyle style) {
    font = style.font;
    size = style.size;
    colour = style.colour;
}

void Text::Fit(Fitted& fitted, Vector2 room) {
    layout_.Set(text, font, size, richText);
    const Fitted::Key key{layout_.Version(), room, wrap, maxLines, smallestScale};
    // Stores the new key either way; equal keys mean the lines are still right.
    if (std::exchange(fitted.key, key) == key) return;

    const float smallest = Clamp(smallestScale, 0.1F, 1);
    // Tries 1, 0.96, 0.92 and so on. The max lands exactly on the smallest scale, which the
    // equality test below needs to end the loop.
    for (fitted.scale = 1;; fitted.scale = std::max(fitted.scale - 0.04F, smallest)) {
        // The room grows instead of the letters shrinking: at a scale of 0.5, a room of 100 takes
        // lines of 200.
        fitted.lines = layout_.Break(room / fitted.scale, wrap, maxLines);
        const bool splitsWord = layout_.Width().least * fitted.scale > room.x + 0.05F;
        if (fitted.scale == smallest || !(splitsWord || HasEllipsis(fitted.lines))) return;
    }
}

bool Text::IsCut() {
    Fit(drawn_, rect().Size());
    return HasEllipsis(drawn_.lines);
}

Extent Text::MeasureWidth() {
    // Fit may shrink the text, so the least width counts at the smallest scale. At a size of 20 it
    // is at most 160.
    layout_.Set(text, font, size, richText);
    const Extent width = layout_.Width();
    // One long word or line must not push its neighbours off the screen.
    return {std::min((wrap ? width.least : width.wanted) * smallestScale, size * 8), width.wanted};
}

Extent Text::MeasureHeight(float width) {
    Fit(measured_, {width, infinity});
    // Text that does not wrap keeps its full height even when shrunk to fit the width.
    const float height = TextLayout::Height(measured_.lines) * (wrap ? measured_.scale : 1);
    return {height, height};
}

void Text::Draw(UiPainter& painter, Vector2 rectSize) {
    if (text.empty()) return;
    Fit(drawn_, rectSize);
    const float rasterScale = rasterScale_.For(painter.Scale());
    if (shadow) {
        const Vector2 drop{0, -std::max(size / 14, 1.0F)};
        // Drawn first so that it lies beneath, in one colour that overrides those from the markup.
        DrawLines(painter, {drop, rectSize + drop}, rasterScale, theme::ink.WithAlpha(0.7F * colour.a));
    }
    DrawLines(painter, {{}, rectSize}, rasterScale, {});
}

void Text::DrawLines(UiPainter& painter, Rect box, float rasterScale, std::optional<Colour> forced) const {
    const float scale = drawn_.scale;
    const Vector2 align = Fraction(alignment);
    const Colour plain = colour.Resolve();
    // In a box 100 high, text 40 high with an align.y of 0.5 starts at 100 - 60 * 0.5 = 70 and
    // runs down.
    float top = box.max.y - (box.Size().y - TextLayout::Height(drawn_.lines) * scale) * (1 - align.y);
    for (const TextLayout::Line& line : drawn_.lines) {
        Vector2 pen{box.min.x + (box.Size().x - line.width * scale) * align.x, top - line.Baseline() * scale};
        const auto draw = [&](const TextLayout::Glyph& glyph) {
            if (glyph.kind == TextLayout::Glyph::Kind::Ink) {
                // A colour from the markup is still faded by the text's own alpha.
                const Colour own = glyph.colour ? glyph.colour->WithAlpha(glyph.colour->a * plain.a) : plain;
                painter.Glyph(glyph.id, pen + glyph.shift * scale, glyph.size * scale, rasterScale,
                              forced.value_or(own));
            }
            pen.x += glyph.advance * scale;
        };
        const float height = line.Height() * scale;
        if (painter.Shows({{box.min.x, top - height}, {box.max.x, top}})) {
            for (std::size_t i = line.first; i < line.end; ++i) draw(layout_.Glyphs()[i]);
            if (line.elided) draw(layout_.Ellipsis());
        }
        // Lines out of sight are skipped but still take up their height.
        top -= height;
    }
}

std::string Text::ShownText() const {
    // A fully transparent text counts as showing nothing.
    if (colour.a <= 0) return {};
    if (!richText) return text;
    std::string plain;
    for (const TextSpan& span : ParseMarkup(text)) plain += span.text;
    return plain;
}

}  // namespace qs

#pragma once

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiElement.h"

namespace qs {

/// Words in a rectangle. What does not fit ends in an ellipsis.
class Text final : public UiElement {
public:
    std::string text;
    Font font = theme::body.font;
    float size = theme::body.size;
    Paint colour = theme::body.colour;
    Align alignment = Align::Left;
    bool wrap = true;
    int maxLines = 0;         ///< 0 for any number.
    float smallestScale = 1;  ///< Below 1, the type shrinks down to this share before anything is cut.
    bool richText = false;    ///< See Markup.h. Put players' text through EscapeMarkup first.
    bool shadow = false;      ///< For light text that stands directly over the world.

    void SetStyle(TextStyle style);

    /// Whether an ellipsis stands for part of it, at the rectangle's present size.
    bool IsCut();

    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    void Draw(UiPainter& painter, Vector2 rectSize) override;
    std::string ShownText() const override;

private:
    /// Lines, and all that they depend on.
    struct Fitted {
        struct Key {
            unsigned version = 0;
            Vector2 room;
            bool wrap = false;
            int maxLines = 0;
            float smallestScale = 0;
            bool operator==(const Key&) const = default;
        };

        Key key;
        std::vector<TextLayout::Line> lines;
        float scale = 1;
    };

    void Fit(Fitted& fitted, Vector2 room);
    void DrawLines(UiPainter& painter, Rect box, float rasterScale, std::optional<Colour> forced) const;

    TextLayout layout_;
    TextLayout::RasterScale rasterScale_;
    Fitted measured_;
    Fitted drawn_;
};

}  // namespace qs

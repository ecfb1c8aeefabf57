#pragma once

#include <initializer_list>

#include "engine/render/DrawList.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiGeometry.h"

namespace qs {

/// Turns shapes and glyphs into triangles. Edges are smoothed by a fringe one pixel wide that fades out.
class UiPainter {
public:
    UiPainter(DrawList& list, GlyphAtlas& atlas, bool inWorld)
        : list_(list), atlas_(atlas), inWorld_(inWorld) {}

    /// Sets the space, opacity and clipping of what is drawn next.
    void Begin(const Affine2& toCanvas, float alpha, std::optional<Rect> clip);

    /// Pixels to a unit.
    float Scale() const { return scale_; }
    bool Shows(Rect box) const { return !clip_ || HasArea(Intersection(*clip_, toCanvas_.Around(box))); }
    void ClipTo(Rect box);

    void Box(Rect box, float radius, Colour colour);

    /// The texture spans `whole`, and is drawn where `box` is.
    void Picture(Rect box, float radius, Colour colour, const TexturePtr& texture, Rect whole);
    void Outline(Rect box, float radius, float width, Colour colour);

    /// Around and a little below the box; the middle stays empty.
    void Shadow(Rect box, float radius, float blur, float opacity);

    /// Clockwise from the top, over that share of the full turn.
    void Arc(Vector2 centre, float radius, float width, float share, Colour colour);

    void Glyph(Fonts::GlyphId glyph, Vector2 pen, float size, float rasterScale, Colour colour);
    void Icon(const std::string& name, Rect box, float rasterScale, Colour colour);

private:
    /// A rounded outline, that far outside a box.
    struct Contour {
        float outset;
        float opacity;
        float drop = 0;
    };

    void Contours(Rect box, float radius, Colour colour, std::initializer_list<Contour> contours,
                  bool filled);
    Rect Snapped(Rect box) const;
    void Use(const TexturePtr& texture);
    void UsePlain(Rect box);
    void AddVertex(Vector2 position, Vector2 uv, Colour colour);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::uint32_t NextIndex() const { return std::uint32_t(list_.vertices.size()); }

    DrawList& list_;
    GlyphAtlas& atlas_;
    bool inWorld_;
    Affine2 toCanvas_;
    float scale_ = 1;
    float alpha_ = 1;
    bool onPixels_ = false;  ///< Upright on the screen, so that edges can lie on whole pixels.
    std::optional<Rect> clip_;
    std::optional<Rect> pictureSpan_;
};

}  // namespace qs

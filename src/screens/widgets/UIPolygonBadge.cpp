/*
 * Paints a regular polygon pixel by pixel into a white texture and draws it tinted with the
 * material's colour. The texture is kept between draws, so a change of colour alone needs no new
 * painting.
 */
#include "screens/widgets/UIPolygonBadge.h"

#include "engine/core/Maths.h"
#include "engine/ui/UiPainter.h"

namespace qs {
namespace {

/// White, with a corner or a side on top, and about the same area whatever its number of sides.
TexturePtr PaintPolygon(float sides, float rotation, float scale) {
    constexpr int pixels = 128;
    constexpr float centre = pixels / 2.0F;
    const float wedge = 2 * pi / sides;
    // With four sides and scale 1 a side lies 64 * sqrt(0.707), about 53.8 pixels, from the centre
    // and a corner about 76.1.
    const float sideDistance = centre * scale * std::sqrt(std::cos(wedge / 2));

    Bitmap bitmap = Bitmap::Filled(pixels, pixels, Colour::clear);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const Vector2 point{float(x) + 0.5F - centre, float(y) + 0.5F - centre};
            const float angle = std::atan2(point.x, -point.y) + rotation;
            // Folding the angle into the wedge about the nearest side lets one cosine measure the
            // distance towards any side.
            const float distance = point.Length() * std::cos(Repeat(angle + wedge / 2, wedge) - wedge / 2);
            bitmap.Set(x, y, Colour::white.WithAlpha(Clamp01((sideDistance - distance) / 2 + 0.5F)));
        }
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

}  // namespace

void UIPolygonBadge::Draw(UiPainter& painter, Vector2 size) {
    const std::array shape{material.GetFloat("NumberOfSides"), material.GetFloat("PolygonRotation"),
                           material.GetFloat("PolygonScale")};
    if (shape[0] < 3) return;
    // The stored shape starts as zeros, which no shape with three or more sides equals, so the
    // first draw paints.
    if (std::exchange(paintedShape, shape) != shape) picture = PaintPolygon(shape[0], shape[1], shape[2]);
    painter.Picture({{}, size}, 0, material.GetColour("MainColor"), picture, {{}, size});
}

}  // namespace qs

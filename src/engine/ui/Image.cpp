/*
 * Draws an icon, a radial disc or ring, or a box with an optional texture, tested in that order.
 * The first two return early, so they get no shadow, corner radius or outline.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiPainter.h"
#include "engine/ui/Widget.h"

namespace qs {
namespace {

// Scales by the tighter side and centres the result: 400 by 400 in a room of 200 by 100 becomes
// 100 by 100, with 50 free on the left and right. A side of 0 counts as 1, which avoids a division
// by zero.
Rect Fitted(Vector2 room, const Texture& texture) {
    const Vector2 pixels{float(std::max(texture.Width(), 1)), float(std::max(texture.Height(), 1))};
    const Vector2 size = pixels * std::min(room.x / pixels.x, room.y / pixels.y);
    return {(room - size) / 2, (room + size) / 2};
}

}  // namespace

Sprite Sprite::Icon(std::string name) {
    Sprite sprite;
    sprite.icon = std::move(name);
    return sprite;
}

void Image::Draw(UiPainter& painter, Vector2 size) {
    Colour shown = colour.Resolve() * tint;
    if (const auto* widget = object().Find<Widget>()) shown = widget->Highlighted(shown);

    if (!sprite.icon.empty()) {
        painter.Icon(sprite.icon, {{}, size}, rasterScale_.For(painter.Scale()), shown);
        return;
    }
    if (fill == Fill::Radial) {
        const float outer = std::min(size.x, size.y) / 2;
        painter.Arc(size / 2, outer, ringWidth > 0 ? ringWidth : outer, Clamp01(fillAmount), shown);
        return;
    }

    const Rect whole = sprite.texture && keepAspect ? Fitted(size, *sprite.texture) : Rect{{}, size};
    const float share = Clamp01(fillAmount);
    const Vector2 filled = fill == Fill::Horizontal ? Vector2{share, 1} : Vector2{1, share};
    // Only this box shrinks with fillAmount; the outline and the area given for the picture stay
    // whole.
    const Rect box{whole.min, whole.min + Scale(whole.Size(), filled)};
    painter.Shadow(box, radius, shadow, colour.a);
    if (sprite.texture) {
        painter.Picture(box, radius, shown, sprite.texture, whole);
    } else {
        painter.Box(box, radius, shown);
    }
    painter.Outline(whole, radius, outlineWidth, outlineColour.Resolve());
}

}  // namespace qs

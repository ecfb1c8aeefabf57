/*
 * Raises OnAnyClick and then the button's own onClick, and draws the highlight 3.5 units outside
 * the face, with the corner radius grown to match.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiPainter.h"

namespace qs {

void Button::Press() {
    if (!IsInteractable()) return;
    OnAnyClick.Raise(*this);
    onClick.Raise();
}

void Button::Draw(UiPainter& painter, Vector2 size) {
    if (!highlighted) return;
    constexpr float outset = 3.5F;
    const auto* face = object().Find<Image>();
    const float radius = (face ? face->radius : theme::radius) + outset;
    painter.Outline(Insets(-outset).Inside({{}, size}), radius, 2, theme::accentInk.Resolve());
}

}  // namespace qs

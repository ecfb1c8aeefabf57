/*
 * Works out whether a control reacts and how its face changes under the pointer. The pointer
 * handlers only note hovering and pressing; Advance turns these into two depths from 0 to 1, and
 * Highlighted mixes the colour from their sum.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

namespace qs {

bool Widget::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const SceneObject* above = &object(); above; above = above->Parent()) {
        const auto* group = above->Find<CanvasGroup>();
        const auto* canvas = above->Find<Canvas>();
        if (group && group->IsEnabled() && !group->interactable) return false;
        if (canvas && !canvas->IsEnabled()) return false;
    }
    return true;
}

Colour Widget::Highlighted(Colour face) const {
    const float depth = hoverDepth_ + pressDepth_;
    if (depth <= 0) return face;
    // A face that is all but transparent has no colour to shift, so it gets a faint tint: alpha
    // 0.13 when hovered, 0.26 when pressed as well.
    if (face.a < 0.05F) return Colour::Hex(0x6A7398).WithAlpha(0.13F * depth);
    if (Contrast(face, Colour::white) > 10) return Lerp(face, Colour::white, 0.11F * depth);
    return Lerp(face, theme::ink, (theme::TextOn(face) == Colour::white ? 0.16F : 0.07F) * depth);
}

void Widget::Advance(float seconds) {
    const bool live = (hovers_ > 0 || pressed_) && IsInteractable();
    // A full change takes 0.1 seconds, so a frame of 0.02 moves the depth by 0.2.
    hoverDepth_ = MoveTowards(hoverDepth_, live ? 1 : 0, seconds / 0.1F);
    pressDepth_ = MoveTowards(pressDepth_, live && pressed_ ? 1 : 0, seconds / 0.06F);
}

void Widget::OnDisable() {
    hovers_ = 0;
    pressed_ = false;
    hoverDepth_ = pressDepth_ = 0;
}

}  // namespace qs

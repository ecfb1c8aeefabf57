/*
 * Keeps an on/off state, tells listeners of changes and draws it as a sliding switch, or as a
 * radio button when a ToggleGroup is found above it. Advance moves the drawn position after the
 * state, which itself changes at once.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/UiPainter.h"

namespace qs {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnSilently(on);
    onChanged.Raise(on);
}

// Silent for this toggle alone: the others in its group go off through SetOn and raise their own
// events. That call passes false, so it looks up no group and does not recurse.
void Toggle::SetOnSilently(bool on) {
    on_ = on;
    const auto* group = on ? object().FindInParents<ToggleGroup>() : nullptr;
    if (!group) return;
    for (Toggle* other : group->object().FindAllInChildren<Toggle>(Inactive::Include)) {
        if (other != this) other->SetOn(false);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    OnAnyClick.Raise(*this);
    // In a group a click can only switch on, so clicking the chosen one changes nothing.
    SetOn(!on_ || object().FindInParents<ToggleGroup>());
}

void Toggle::Advance(float seconds) {
    Widget::Advance(seconds);
    const float target = on_ ? 1 : 0;
    travel_ = MoveTowards(travel_.value_or(target), target, seconds / 0.12F);
}

void Toggle::Draw(UiPainter& painter, Vector2 size) {
    const float travel = SmoothStep(0, 1, travel_.value_or(0));
    const Colour colour = Highlighted(Lerp(Colour::Hex(0xB4BAD0), theme::accent.Resolve(), travel));
    // In a rectangle of 200 by 38 the corner is {200, 30}, and `end` runs from {178, 8} to it.
    const Vector2 corner{size.x, (size.y + switchSize.y) / 2};
    const Rect end{corner - Vector2{switchSize.y, switchSize.y}, corner};
    if (object().FindInParents<ToggleGroup>()) {
        painter.Outline(end, theme::round, 2, colour);
        // The dot grows from nothing, at an inset of 11, to 11.5 across, at 5.25.
        painter.Box(Insets(Lerp(switchSize.y / 2, 5.25F, travel)).Inside(end), theme::round, colour);
        return;
    }
    painter.Box({corner - switchSize, corner}, theme::round, colour);
    const Vector2 back{(switchSize.x - switchSize.y) * (1 - travel), 0};
    const Rect knob = Insets(3).Inside({end.min - back, end.max - back});
    painter.Shadow(knob, theme::round, 2, 1);
    painter.Box(knob, theme::round, Colour::white);
}

}  // namespace qs

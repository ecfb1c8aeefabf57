/*
 * Turns presses and drags along a track into a value, and draws the track with its knob. A press
 * is handled as a drag to the same point, and both go through SetValue, which raises onChanged
 * only when the readable value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UiPainter.h"

namespace qs {
namespace {

constexpr float knobRadius = 10;
constexpr float trackRadius = 3;

}  // namespace

float Slider::Allowed(float value) const {
    // Rounding comes first, so the limits win: 2.6 rounds to 3, and a maximum of 2.5 brings it
    // back to 2.5.
    return Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
}

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueSilently(value);
    if (Value() != before) onChanged.Raise(Value());
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const float x = rect().ScreenToLocal(event.position).x;
    // The knob's centre stays a radius inside both ends: at a width of 180, x = 10 is the minimum,
    // 90 the middle and 170 the maximum. Draw uses the same mapping, so the two must change
    // together.
    SetValue(Lerp(minValue, maxValue, InverseLerp(knobRadius, rect().Size().x - knobRadius, x)));
}

void Slider::Draw(UiPainter& painter, Vector2 size) {
    const Colour accent = theme::accent.Resolve();
    const Vector2 centre{Lerp(knobRadius, size.x - knobRadius, InverseLerp(minValue, maxValue, Value())),
                         size.y / 2};
    const auto disc = [&](float radius) { return Insets(-radius).Inside({centre, centre}); };
    const Vector2 start{0, centre.y - trackRadius};
    painter.Box({start, {size.x, centre.y + trackRadius}}, theme::round, theme::line);
    painter.Box({start, {centre.x, centre.y + trackRadius}}, theme::round, accent);
    painter.Box(disc(knobRadius + 4), theme::round, accent.WithAlpha(0.14F * (HoverDepth() + PressDepth())));
    painter.Shadow(disc(knobRadius), theme::round, 3, 1);
    painter.Box(disc(knobRadius), theme::round, Colour::white);
    painter.Outline(disc(knobRadius), theme::round, 3, accent);
}

}  // namespace qs

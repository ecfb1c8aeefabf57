/*
 * Declares a slider that holds a number within limits, tells listeners when it changes, and takes
 * both presses and drags.
 */
#pragma once

#include "engine/ui/Widget.h"

namespace qs {

class Slider final : public Widget, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onChanged;

    // Applied again on reading, so limits changed after the value was set hold at once.
    float Value() const { return Allowed(value_); }

    /// Held to the range. Raises onChanged when that changes it.
    void SetValue(float value);
    void SetValueSilently(float value) { value_ = Allowed(value); }

    Extent MeasureWidth() override { return {80, 180}; }
    // Just holds the disc behind the knob in Draw: 2 * (10 + 4).
    Extent MeasureHeight(float) override { return {28, 28}; }
    void Draw(UiPainter& painter, Vector2 size) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float Allowed(float value) const;

    float value_ = 0;
};

}  // namespace qs

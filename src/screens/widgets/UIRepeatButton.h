#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace qs {

/// A button that acts when it is pressed, and again and again while it is held.
class UIRepeatButton : public Widget {
public:
    Event<> onStep;
    float stepsPerSecond = 30;

    void OnPointerDown(const PointerEvent& event) override {
        Widget::OnPointerDown(event);
        held = true;
        dueSteps = 0;
        onStep.Raise();
    }

    void OnPointerUp(const PointerEvent& event) override {
        Widget::OnPointerUp(event);
        held = false;
    }

    void Advance(float seconds) override {
        Widget::Advance(seconds);
        if (held) dueSteps += seconds * stepsPerSecond;
        for (; dueSteps >= 1; --dueSteps) onStep.Raise();
    }

private:
    bool held = false;
    float dueSteps = 0;
};

}  // namespace qs

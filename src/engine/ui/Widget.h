#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiElement.h"

namespace qs {

/// What every control shares: it can be hovered, pressed and switched off.
class Widget : public UiElement, public HoverHandler, public PressHandler {
public:
    /// With the widget, just before a button, toggle or dropdown acts on a click: for the click's sound.
    static inline StaticEvent<Widget&> OnAnyClick;

    bool interactable = true;  ///< False: it is dimmed, and ignores input while still blocking the pointer.
    bool dimsWhenInert = true;

    /// Also asks the groups and canvases above it.
    bool IsInteractable() const;

    /// The colour of its face as hovering and pressing change it.
    Colour Highlighted(Colour face) const;
    float PressDepth() const { return pressDepth_; }

    /// What it and its children are scaled by just now.
    virtual float PressScale() const { return 1; }

    void Advance(float seconds) override;
    bool CatchesPointer() const override { return true; }

    void OnPointerEnter(const PointerEvent&) override { ++hovers_; }
    void OnPointerExit(const PointerEvent&) override { hovers_ = std::max(hovers_ - 1, 0); }
    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

protected:
    void OnDisable() override;
    float HoverDepth() const { return hoverDepth_; }

private:
    int hovers_ = 0;
    bool pressed_ = false;
    float hoverDepth_ = 0;
    float pressDepth_ = 0;
};

}  // namespace qs

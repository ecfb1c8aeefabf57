#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace qs {

/// The mouse or one finger. Lengths are pixels; RectTransform::ScreenToLocal turns them into units.
struct PointerEvent {
    static constexpr int mouse = -1;

    int pointer = mouse;  ///< Otherwise the finger's number.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scroll;  ///< In notches of the wheel.
};

// A component takes pointer events by also deriving from these. An event starts at the frontmost object that
// catches the pointer (an image or a widget) and rises to the first object with an enabled handler of its
// kind, so a drag on a button scrolls the view around it. Hovering alone reaches every parent.

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then; also when another object takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when it was released over the same object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~ScrollHandler() = default;
};

/// Hovering as events, for a scene to bind.
class HoverEvents final : public Component, public HoverHandler {
public:
    Event<const PointerEvent&> onEnter;
    Event<const PointerEvent&> onExit;

private:
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
};

/// Pressing as events, for a scene to bind.
class PressEvents final : public Component, public PressHandler {
public:
    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onUp;

private:
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
};

}  // namespace qs

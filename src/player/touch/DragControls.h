#pragma once

#include "engine/input/OnScreenControl.h"
#include "engine/ui/PointerHandlers.h"

namespace qs {

/// A knob that a finger drags about within a range, and that springs back when it is let go.
class DragControl : public OnScreenControl, public PressHandler, public DragHandler {
public:
    float movementRange = 50;  ///< In the units of its parent's rectangle, as `delta` is.
    Vector2 delta;

    void OnPointerDown(const PointerEvent& data) override;
    void OnDrag(const PointerEvent& data) override;
    void OnPointerUp(const PointerEvent&) override { LetGo(); }

protected:
    /// Called after each drag has set `delta`.
    virtual void Dragged() = 0;
    virtual void LetGo();

    bool dragging = false;

private:
    void OnStart() override;
    void OnDisable() override;
    Vector2 InParent(const PointerEvent& data) const;

    Vector2 startPos;
    Vector2 pointerDownPos;
};

/// The joystick.
class OnScreenStickCustom : public DragControl {
public:
    Vector2 inputMultiplier;
    bool exponential = false;  ///< Squares the response, for finer control near the middle.
    /// The harder this stick is pushed, the less that one may send.
    Ref<OnScreenStickCustom> magnitudeLimitStickCustom;
    float magLimit = 1;

    bool usingControl() const { return dragging; }
    /// The length of `delta` before the latest drag.
    float deltaMagnitude() const { return earlierMagnitude; }
    void SetMagLimit(float limit) { magLimit = limit; }

    void OnDrag(const PointerEvent& data) override;

private:
    void Dragged() override;
    void LetGo() override;

    float earlierMagnitude = 0;
};

/// A plain pad, which sends its value in every frame of a drag.
class OnScreenSingleAxis : public DragControl {
public:
    bool sendDelta = false;  ///< Else it sends `delta` as a share of the range.
    bool zeroY = false;
    bool halfX = false;  ///< Weakens x by a third.

private:
    void Dragged() override;
    void OnFrame() override;
};

/// A pad that sends only y, and meanwhile turns the avatar the way the camera looks.
class OnScreenDualAxis : public DragControl {
public:
    bool sendDelta = false;

private:
    void Dragged() override { delta.x = 0; }
    void OnPhysicsStep() override;
};

}  // namespace qs

/*
 * Keeps a position of its own and reports its moves and clicks as mouse events while enabled.
 */
#include "engine/input/VirtualMouse.h"

#include "engine/device/Screen.h"

namespace qs {

void VirtualMouse::Move(Vector2 delta) {
    if (!enabled) return;
    const Vector2 before = position_;
    const Vector2 screen = Screen::Size();
    position_ = {Clamp(before.x + delta.x, 0, screen.x), Clamp(before.y + delta.y, 0, screen.y)};
    // The difference after clamping: a push against the edge reports no travel.
    Service<RawInput>().Report(MouseMoved{position_, position_ - before});
}

void VirtualMouse::SetButton(MouseButton button, bool down) const {
    if (enabled) Service<RawInput>().Report(MouseButtonChanged{button, down, position_});
}

}  // namespace qs

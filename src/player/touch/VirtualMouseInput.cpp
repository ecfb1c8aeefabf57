/*
 * Drives a software pointer from two input actions. Listeners on the button action press and
 * release its left button, while the stick is read afresh each frame and turned into a movement.
 * Player::gamepadMouseActive is copied to the pointer before the stick is read, so clearing it
 * stops the movement in that same frame.
 */
#include "player/touch/VirtualMouseInput.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "player/avatar/Player.h"

namespace qs {

void VirtualMouseInput::OnCreate() {
    if (singleton) Instance = this;
}

void VirtualMouseInput::OnEnable() {
    if (InputAction* stick = stickAction.Resolve()) stick->Enable();
    InputAction* button = leftButtonAction.Resolve();
    if (!button) return;
    button->Enable();
    Listen(button->OnStarted, [this] { virtualMouse.SetButton(MouseButton::Left, true); });
    Listen(button->OnCanceled, [this] { virtualMouse.SetButton(MouseButton::Left, false); });
}

void VirtualMouseInput::OnStart() {
    const Vector2 centre{std::floor(Screen::Size().x / 2), std::floor(Screen::Size().y / 2)};
    virtualMouse.Place(centre);
    virtualMouse.enabled = false;
    // A phone has no mouse: one placed here would rest in the middle and keep what lies there hovered.
    if (!Application::IsMobile()) Input::PlacePointer(centre);
}

void VirtualMouseInput::OnFrame() {
    virtualMouse.enabled = Player::gamepadMouseActive;
    const InputAction* stick = virtualMouse.enabled ? stickAction.Resolve() : nullptr;
    // Unscaled time keeps the pointer moving at the same speed when game time is slowed or paused:
    // full tilt at 400 pixels a second for 0.02 seconds gives 8 pixels.
    mouseDelta = stick ? stick->Value() * (cursorSpeed * Time::UnscaledDelta()) : Vector2{};
    if (mouseDelta != Vector2{}) virtualMouse.Move(mouseDelta);
}

}  // namespace qs

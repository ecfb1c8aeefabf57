#include "engine/device/desktop/SdlInput.h"

#include "engine/core/Application.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

using Phase = TouchChanged::Phase;

std::string KeyName(SDL_Scancode code) {
    static const std::map<SDL_Scancode, const char*> names{
        {SDL_SCANCODE_RETURN, "enter"},     {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
        {SDL_SCANCODE_UP, "upArrow"},       {SDL_SCANCODE_DOWN, "downArrow"},
        {SDL_SCANCODE_LEFT, "leftArrow"},   {SDL_SCANCODE_RIGHT, "rightArrow"},
        {SDL_SCANCODE_LSHIFT, "leftShift"}, {SDL_SCANCODE_RSHIFT, "rightShift"},
        {SDL_SCANCODE_LCTRL, "leftCtrl"},   {SDL_SCANCODE_RCTRL, "rightCtrl"},
        {SDL_SCANCODE_LALT, "leftAlt"},     {SDL_SCANCODE_RALT, "rightAlt"},
        {SDL_SCANCODE_PAGEUP, "pageUp"},    {SDL_SCANCODE_PAGEDOWN, "pageDown"},
        {SDL_SCANCODE_GRAVE, "backquote"},  {SDL_SCANCODE_MINUS, "minus"},
        {SDL_SCANCODE_EQUALS, "equals"},    {SDL_SCANCODE_COMMA, "comma"},
        {SDL_SCANCODE_PERIOD, "period"},    {SDL_SCANCODE_SLASH, "slash"},
    };
    const auto named = names.find(code);
    return named != names.end() ? named->second : ToLower(SDL_GetScancodeName(code));
}

const char* ButtonName(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_BACK: return "select";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
        default: return nullptr;
    }
}

}  // namespace

SdlInput::SdlInput() : raw_(Service<RawInput>()), mouseIsFinger_(Application::IsMobile()) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // When it fails, there are simply no gamepads.
    SDL_StartTextInput();
}

SdlInput::~SdlInput() {
    for (const auto& [id, gamepad] : gamepads_) SDL_GameControllerClose(gamepad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Report(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReportMouse(event, windowSize);
        case SDL_MOUSEWHEEL: return raw_.Report(MouseScrolled{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ReportFinger(event.tfinger, windowSize);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return raw_.Report(KeyChanged{.key = KeyName(event.key.keysym.scancode),
                                          .down = event.type == SDL_KEYDOWN,
                                          .repeat = event.key.repeat != 0,
                                          .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0,
                                          .control = (event.key.keysym.mod & KMOD_CTRL) != 0});
        case SDL_TEXTINPUT: return raw_.Report(TextTyped{event.text.text});
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return ReportGamepadButton(SDL_GameControllerButton(event.cbutton.button), event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION:
            return ReportGamepadAxis(SDL_GameControllerAxis(event.caxis.axis),
                                     Clamp(float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1));
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* gamepad = SDL_GameControllerOpen(event.cdevice.which))
                gamepads_[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)] = gamepad;
            return;
        case SDL_CONTROLLERDEVICEREMOVED: return RemoveGamepad(event.cdevice.which);
        default: return;
    }
}

void SdlInput::LockPointer(SDL_Window& window, bool locked) {
    if (mouseIsFinger_ || locked == lockedAt_.has_value()) return;
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    if (lockedAt_) SDL_WarpMouseInWindow(&window, lockedAt_->x, lockedAt_->y);
    lockedAt_ = locked ? std::optional(pointer_) : std::nullopt;
}

void SdlInput::ReportMouse(const SDL_Event& event, Vector2 windowSize) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    pointer_ = lockedAt_.value_or(moved ? SDL_Point{event.motion.x, event.motion.y}
                                        : SDL_Point{event.button.x, event.button.y});
    const Vector2 position{float(pointer_.x), windowSize.y - 1 - float(pointer_.y)};
    if (moved) {
        const Vector2 delta{float(event.motion.xrel), -float(event.motion.yrel)};
        if (!mouseIsFinger_) raw_.Report(MouseMoved{position, delta});
        if (mouseFingerDown_) raw_.Report(TouchChanged{0, Phase::Moved, position, delta});
        return;
    }

    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const int button = event.button.button;
    if (mouseIsFinger_) {
        if (button == SDL_BUTTON_LEFT && std::exchange(mouseFingerDown_, down) != down)
            raw_.Report(TouchChanged{0, down ? Phase::Began : Phase::Ended, position, {}});
    } else if (button <= SDL_BUTTON_RIGHT) {
        constexpr std::array buttons{MouseButton::Left, MouseButton::Middle, MouseButton::Right};
        raw_.Report(MouseButtonChanged{buttons.at(button - SDL_BUTTON_LEFT), down, position});
    }
}

void SdlInput::ReportFinger(const SDL_TouchFingerEvent& event, Vector2 windowSize) {
    Phase phase = Phase::Moved;
    if (event.type == SDL_FINGERDOWN) {
        int number = 0;
        const auto taken = [&](const auto& finger) { return finger.second == number; };
        while (std::ranges::any_of(fingers_, taken)) ++number;
        fingers_[event.fingerId] = number;
        phase = Phase::Began;
    } else if (event.type == SDL_FINGERUP) {
        phase = Phase::Ended;
    }
    const auto finger = fingers_.find(event.fingerId);
    if (finger == fingers_.end()) return;
    raw_.Report(TouchChanged{finger->second, phase, Scale(Vector2{event.x, 1 - event.y}, windowSize),
                             Scale(Vector2{event.dx, -event.dy}, windowSize)});
    if (phase == Phase::Ended) fingers_.erase(finger);
}

void SdlInput::ReportGamepadButton(SDL_GameControllerButton button, bool down) {
    if (std::exchange(buttons_.at(button), down) == down) return;
    if (const char* name = ButtonName(button)) return raw_.Report(GamepadChanged{name, {float(down), 0}});
    if (button < SDL_CONTROLLER_BUTTON_DPAD_UP || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return;
    const int x = buttons_[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] - buttons_[SDL_CONTROLLER_BUTTON_DPAD_LEFT];
    const int y = buttons_[SDL_CONTROLLER_BUTTON_DPAD_UP] - buttons_[SDL_CONTROLLER_BUTTON_DPAD_DOWN];
    raw_.Report(GamepadChanged{"dpad", Vector2{float(x), float(y)}.Normalized()});
}

void SdlInput::ReportGamepadAxis(SDL_GameControllerAxis axis, float value) {
    if (std::exchange(axes_.at(axis), value) == value) return;
    const auto stick = [&](int x) { return Vector2{axes_[x], -axes_[x + 1]}; };
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            return raw_.Report(GamepadChanged{"leftStick", stick(SDL_CONTROLLER_AXIS_LEFTX)});
        case SDL_CONTROLLER_AXIS_RIGHTX:
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return raw_.Report(GamepadChanged{"rightStick", stick(SDL_CONTROLLER_AXIS_RIGHTX)});
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return raw_.Report(GamepadChanged{"leftTrigger", {value, 0}});
        default: return raw_.Report(GamepadChanged{"rightTrigger", {value, 0}});
    }
}

void SdlInput::RemoveGamepad(SDL_JoystickID id) {
    if (auto removed = gamepads_.extract(id)) SDL_GameControllerClose(removed.mapped());

    // Else a stick that was held as the plug came out would steer for ever.
    for (int i = 0; i < SDL_CONTROLLER_BUTTON_MAX; ++i)
        ReportGamepadButton(SDL_GameControllerButton(i), false);
    for (int i = 0; i < SDL_CONTROLLER_AXIS_MAX; ++i) ReportGamepadAxis(SDL_GameControllerAxis(i), 0);
}

}  // namespace qs

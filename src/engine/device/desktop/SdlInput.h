/*
 * Takes SDL events together with the window's size, sorts them into mouse, finger, button and axis
 * reports, and keeps device state between events. One object serves the whole stream, because
 * fingers, gamepads and the last pointer place must be remembered from one event to the next.
 */
#pragma once

#include <map>
#include <optional>

#include <SDL.h>

#include "engine/input/RawInput.h"

namespace qs {

/// Turns SDL's events into RawInput's.
class SdlInput {
public:
    SdlInput();
    SdlInput(const SdlInput&) = delete;
    ~SdlInput();

    void Report(const SDL_Event& event, Vector2 windowSize);
    void LockPointer(SDL_Window& window, bool locked);

private:
    void ReportMouse(const SDL_Event& event, Vector2 windowSize);
    void ReportFinger(const SDL_TouchFingerEvent& event, Vector2 windowSize);
    void ReportGamepadButton(SDL_GameControllerButton button, bool down);
    void ReportGamepadAxis(SDL_GameControllerAxis axis, float value);
    void RemoveGamepad(SDL_JoystickID id);

    RawInput& raw_;
    bool mouseIsFinger_;
    bool mouseFingerDown_ = false;
    SDL_Point pointer_{};
    std::optional<SDL_Point> lockedAt_;
    std::map<SDL_FingerID, int> fingers_;
    // Keyed by SDL's instance id, which stays with a gamepad while it is connected; device indexes
    // shift as others come and go.
    std::map<SDL_JoystickID, SDL_GameController*> gamepads_;
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons_{};
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes_{};
};

}  // namespace qs

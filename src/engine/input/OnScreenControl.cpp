/*
 * Reports a widget's value as a gamepad event and remembers it, so that disabling can report zero.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/core/Strings.h"
#include "engine/input/RawInput.h"

namespace qs {

void OnScreenControl::SendValueToControl(Vector2 value) {
    constexpr std::string_view device = "<gamepad>/";
    if (!ToLower(controlPath).starts_with(device)) {
        throw std::logic_error("'" + controlPath + "' is not a control of a gamepad");
    }
    // Follows the check, so a refused path leaves the remembered value alone.
    sent_ = value;
    Service<RawInput>().Report(GamepadChanged{controlPath.substr(device.size()), value});
}

void OnScreenControl::OnDisable() {
    if (sent_ != Vector2{}) SendValueToControl({});
}

}  // namespace qs

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace qs {

/// The base of a widget that stands in for a control of a gamepad: actions read it like the real one.
class OnScreenControl : public Component {
public:
    std::string controlPath;  ///< "<Gamepad>/leftStick"

protected:
    /// Arrives with the next frame's input. Throws when the path names no gamepad.
    void SendValueToControl(Vector2 value);

    /// Lets go of the control, so that hiding a held stick does not leave the avatar walking.
    /// An override must call it.
    void OnDisable() override;

private:
    Vector2 sent_;
};

}  // namespace qs

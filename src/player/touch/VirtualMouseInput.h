#pragma once

#include "engine/core/Component.h"
#include "engine/core/PeerLocal.h"
#include "engine/input/VirtualMouse.h"
#include "player/input/InputActionReference.h"

namespace qs {

class Canvas;

/// A pointer for a gamepad's stick. It starts by handing the pointer to the system's mouse, and moves only
/// while Player::gamepadMouseActive is set.
class VirtualMouseInput : public Component {
public:
    static inline PeerLocal<Ref<VirtualMouseInput>> Instance;

    bool singleton = true;
    InputActionReference stickAction;
    InputActionReference leftButtonAction;
    float cursorSpeed = 400;  ///< Pixels a second.
    Ref<Canvas> gamepadControlsCanvas;
    Vector2 mouseDelta;  ///< Its last movement; zero for none.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    VirtualMouse virtualMouse;
};

}  // namespace qs

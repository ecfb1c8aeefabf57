#pragma once

#include "engine/core/Component.h"
#include "player/input/InputActionReference.h"

namespace qs {

/// Hands look input to a camera, for as long as it is enabled.
class CameraInputProviderFixedUpdate : public Component {
public:
    InputActionReference XYAxis;
    InputActionReference ZAxis;

    /// Of axis 0, 1 or 2. While the player drives it is a turn for this frame, and backing up reverses it.
    float GetAxisValue(int axis);
};

}  // namespace qs

/*
 * Reads one axis of the bound look actions on request, and gives 0 while the component is off.
 */
#include "player/camera/CameraInputProviderFixedUpdate.h"

#include "engine/core/Time.h"
#include "player/avatar/Player.h"

namespace qs {

float CameraInputProviderFixedUpdate::GetAxisValue(int axis) {
    if (!IsEnabled() || axis < 0 || axis > 2) return 0;
    InputAction* action = (axis == 2 ? ZAxis : XYAxis).Resolve();
    if (!action) return 0;
    if (!action->IsEnabled()) action->Enable();

    const float value = axis == 1 ? action->Value().y : action->Value().x;
    if (!Player::driving) return value;
    const bool reversed = axis != 1 && Player::moveVector->y < 0;
    // An input of 1 in a frame of 0.05 seconds gives 1, or -1 when reversed.
    return value * Time::Delta() * (reversed ? -20.0F : 20.0F);
}

}  // namespace qs

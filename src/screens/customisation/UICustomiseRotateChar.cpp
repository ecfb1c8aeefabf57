/*
 * Keeps the latest pointer position from the input action and turns the figure by its horizontal
 * movement in each frame. After the release the last movement is reused and shrinks to zero.
 */
#include "screens/customisation/UICustomiseRotateChar.h"

#include "engine/core/Time.h"

namespace qs {

void UICustomiseRotateChar::OnCreate() {
    InputAction& pointer = *mouseInput.Resolve();
    pointer.OnPerformed.Join(*this, [this](const InputContext& context) { mousePos = context.value; });
    pointer.Enable();
}

void UICustomiseRotateChar::BeginCharRotate() {
    rotatingChar = true;
    // Starting from the current position keeps the first frame from turning by the distance since
    // the last drag.
    lastMousePositionX = mousePos.x;
}

void UICustomiseRotateChar::OnFrame() {
    constexpr float friction = 0.25F;
    if (rotatingChar) {
        // Old minus new: a drag from 100 to 110 gives -10.
        lastDeltaX = std::exchange(lastMousePositionX, mousePos.x) - mousePos.x;
        Turn(rotateMultiplier);
    } else if (lastDeltaX != 0) {
        Turn(torqueMultiplier);
        // Friction is taken off per frame, so a last movement of 10 fades out in 40 frames.
        lastDeltaX = MoveTowards(lastDeltaX, 0.0F, friction);
    }
}

void UICustomiseRotateChar::Turn(float multiplier) const {
    const Quaternion turn = Quaternion::Yaw(lastDeltaX * Time::Delta() * multiplier);
    customiseChar->SetLocalRotation(customiseChar->LocalRotation() * turn);
}

}  // namespace qs

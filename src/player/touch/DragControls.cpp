/*
 * Turns a finger's drag into a control value: press records the start, drag clamps the offset and
 * moves the knob, and the subclass's Dragged() adjusts or sends it. Release or disabling sends
 * zero. The pads send repeatedly from their own update, since a finger held still may raise no
 * drag events.
 */
#include "player/touch/DragControls.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "player/avatar/Player.h"
#include "player/camera/CameraRig.h"

namespace qs {

void DragControl::OnStart() { startPos = RectTransform::Of(object()).anchoredPosition; }

void DragControl::OnDisable() {
    // Let go first, so the zero is sent before the base class shuts the control down.
    if (dragging) LetGo();
    OnScreenControl::OnDisable();
}

Vector2 DragControl::InParent(const PointerEvent& data) const {
    return RectTransform::Of(*object().Parent()).ScreenToLocal(data.position);
}

void DragControl::OnPointerDown(const PointerEvent& data) {
    dragging = true;
    pointerDownPos = InParent(data);
    if (Player::localPlayer) Player::localPlayer->onScreenControlInput = true;
}

void DragControl::OnDrag(const PointerEvent& data) {
    if (!dragging) return;
    delta = ClampLength(InParent(data) - pointerDownPos, movementRange);
    RectTransform::Of(object()).anchoredPosition = startPos + delta;
    Dragged();
}

void DragControl::LetGo() {
    dragging = false;
    delta = {};
    if (Player::localPlayer) Player::localPlayer->onScreenControlInput = false;
    if (auto* knob = object().Find<RectTransform>()) knob->anchoredPosition = startPos;
    SendValueToControl({});
}

void OnScreenStickCustom::OnDrag(const PointerEvent& data) {
    // Must be read before the base class overwrites delta.
    earlierMagnitude = delta.Length();
    DragControl::OnDrag(data);
}

void OnScreenStickCustom::Dragged() {
    // With a range of 50 and a multiplier of 1, a delta of (30, 0) gives 0.6 and leaves the other
    // stick 0.5.
    Vector2 value = Scale(delta / movementRange, inputMultiplier);
    // Even a full push leaves the other stick a tenth.
    if (magnitudeLimitStickCustom) magnitudeLimitStickCustom->SetMagLimit(Clamp01(1.1F - value.Length()));
    value = ClampLength(value, magLimit);
    // Multiplying by the absolute value keeps the sign: -0.5 becomes -0.25.
    if (exponential) value = Scale(value, {std::abs(value.x), std::abs(value.y)});
    SendValueToControl(value);
}

void OnScreenStickCustom::LetGo() {
    earlierMagnitude = 0;
    DragControl::LetGo();
}

void OnScreenSingleAxis::Dragged() {
    // The knob has already moved by now, so this alters only what is sent.
    if (zeroY) delta.y = 0;
    if (halfX) delta.x /= 1.5F;
}

void OnScreenSingleAxis::OnFrame() {
    if (dragging) SendValueToControl(sendDelta ? delta : delta / movementRange);
}

void OnScreenDualAxis::OnPhysicsStep() {
    if (!dragging) return;
    SendValueToControl(sendDelta ? delta : delta / movementRange);
    if (!Player::localPlayer || !CameraRig::instance) return;
    SceneObject& avatar = Player::localPlayer->object();
    // Turns part of the way each step, 0.3 of it at a step of 0.02 s. Taking only the yaw keeps
    // the avatar upright.
    const Vector3 ahead =
        Lerp(avatar.Forward(), CameraRig::instance->object().Forward(), Time::physicsStep * 15);
    avatar.SetRotation(Quaternion::Yaw(YawOf(ahead)));
}

}  // namespace qs

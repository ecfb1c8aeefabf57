/*
 * Each late frame aims the object at the override, or else at a camera that all instances share,
 * then flattens the local angles asked for.
 */
#include "player/camera/LookAtY.h"

#include "engine/render/Camera.h"

namespace qs {

void LookAtY::OnStart() {
    if (!_cam && Camera::Main()) _cam = Camera::Main()->object();
}

void LookAtY::OnLateFrame() {
    const SceneObject* eye = _camOverride ? _camOverride : _cam.Get();
    if (!eye) return;
    object().LookAt(eye->Position());
    if (!onlyY) return;
    const Vector3 angles = object().LocalRotation().EulerAngles();
    object().SetLocalRotation(Quaternion::Euler({zeroX ? 0 : angles.x, angles.y, zeroZ ? 0 : angles.z}));
}

}  // namespace qs

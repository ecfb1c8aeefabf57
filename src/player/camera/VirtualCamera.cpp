#include "player/camera/VirtualCamera.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace qs {
namespace {

constexpr float lensRadius = 0.22F;  ///< Wide enough to keep the near plane's corners out of a wall.

/// A post or a trunk hides little, and dodging each one would make the camera pump in and out. What is on the
/// camera's own layer is there to be dodged, however thin.
bool IsSlender(const Collider& collider) {
    if (collider.object().Layer() == cameraOnlyLayer) return false;
    const Vector3 size = collider.WorldBounds().Size();
    return size.x < 1.3F && size.z < 1.3F;
}

}  // namespace

float VirtualCamera::ClearDistance(Vector3 focus, Vector3 direction, float wanted) const {
    const Ray ray{focus, direction};
    for (float passed = 0; passed < wanted;) {
        const auto hit = Physics::SphereCast({ray.At(passed), direction}, lensRadius, wanted - passed,
                                             obstacles, TriggerRule::Ignore);
        if (!hit) break;
        if (!IsSlender(*hit->collider)) return passed + hit->distance;
        passed += hit->distance + lensRadius / 2;
    }
    return wanted;
}

SceneObject& AddCameraScreen(SceneObject& parent, Vector3 centre, Vector3 size, float yaw) {
    SceneObject& screen = parent.AddChild("Camera Screen", centre);
    screen.SetLocalRotation(Quaternion::Yaw(yaw));
    screen.SetLayer(cameraOnlyLayer);
    screen.Add<BoxCollider>(size);
    return screen;
}

std::optional<Pose> TrackingCamera::Advance(float) {
    if (!target) return {};
    const Vector3 focus = target->Position() + focusOffset;
    const Vector3 direction = Quaternion::Yaw(YawOf(target->Forward())) * offset.Normalized();
    return Pose{focus + direction * ClearDistance(focus, direction, offset.Length()),
                Quaternion::LookRotation(-direction)};
}

}  // namespace qs

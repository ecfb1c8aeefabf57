/*
 * Keeps the list of enabled cameras and converts between world, picture and pixel positions. View
 * brings a point into the camera's space and Projection takes it on to a range of -1 to 1; the
 * other conversions are built from these two. Sizes come from the target if there is one,
 * otherwise from the screen.
 */
#include "engine/render/Camera.h"

#include "engine/device/Screen.h"

namespace qs {
namespace {

PeerLocal<std::vector<Camera*>> enabledCameras;

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : AllEnabled()) {
        if (camera->object().tag == mainTag) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllEnabled() { return enabledCameras.Get(); }

void Camera::OnEnable() { enabledCameras->push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras.Get(), this); }

Vector2 Camera::PixelSize() const {
    return target ? Vector2{float(target->Width()), float(target->Height())} : Screen::Size();
}

Matrix4 Camera::View() const {
    // The view undoes the camera's placement, so the position is negated and turned by the inverse
    // rotation.
    const Quaternion back = object().Rotation().Inverse();
    return Matrix4::Compose(back * -object().Position(), back);
}

Matrix4 Camera::Projection() const {
    const Vector2 size = PixelSize();
    const float aspect = size.x / size.y;
    if (orthographicSize <= 0) return Matrix4::Perspective(fieldOfView, aspect, nearPlane, farPlane);
    // Half the width follows from half the height: 5 at 1920 by 1080 gives about 8.9.
    return Matrix4::Orthographic(orthographicSize * aspect, orthographicSize, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector3 seen = View().TransformPoint(point);
    const Vector3 projected = Projection().Project(seen);
    // Maps -1 to 0 and 1 to 1, but takes z from before the projection, so it remains a distance.
    return {(projected.x + 1) / 2, (projected.y + 1) / 2, seen.z};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Vector2 size = PixelSize();
    return Scale(WorldToViewport(point), {size.x, size.y, 1});
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const Vector2 size = PixelSize();
    const Vector3 onNearPlane =
        Projection().Inverse().Project({pixel.x / size.x * 2 - 1, pixel.y / size.y * 2 - 1, -1});
    // Perspective rays fan out from the camera through the near plane; orthographic ones run
    // parallel and differ only in where they start.
    const Vector3 direction = orthographicSize > 0 ? Vector3::forward : onNearPlane.Normalized();
    const Quaternion rotation = object().Rotation();
    return {object().Position() + rotation * onNearPlane, rotation * direction};
}

}  // namespace qs

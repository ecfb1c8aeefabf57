#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "player/avatar/Player.h"

namespace qs {

/// The pixel at which the main camera shows a point. Nothing while that camera is off, as in photo mode.
inline std::optional<Vector2> ScreenPoint(Vector3 point) {
    const Camera* camera = Player::camera.Get();
    if (!camera || !camera->IsEnabled()) return {};
    const Vector3 pixel = camera->WorldToScreen(point);

    // What lies behind the camera would come out mirrored.
    if (pixel.z <= 0) return {};
    return Vector2{pixel.x, pixel.y};
}

/// Whether something is near enough to the main camera for a label over it: about 31.6 metres.
inline bool IsWithinLabelRange(Vector3 point) {
    return Player::camera && SqrDistance(Player::camera->object().Position(), point) < 1000;
}

}  // namespace qs

/*
 * Converts between screen pixels, canvas units and the world, and registers canvases with the UI
 * system while they are enabled. Screen canvases pass points through unchanged, whereas world
 * canvases go through ToWorld and the main camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace qs {

bool Canvas::IsRoot() const {
    return inWorld || !object().Parent() || !object().Parent()->Find<RectTransform>();
}

Canvas& Canvas::Root() {
    Canvas* root = RectTransform::Of(object()).RootCanvas();
    return root ? *root : *this;
}

float Canvas::ScaleFactor() const {
    const Vector2 screen = Screen::Size();
    const bool portrait = screen.y > screen.x;
    const auto* scaler = object().Find<CanvasScaler>();
    const float height = scaler ? scaler->referenceResolution.y : portrait ? 720 : 540;

    // On an unusually narrow screen everything shrinks, so that the widest panel still fits.
    const float leastWidth = portrait ? 390 : 880;
    // The smaller ratio wins. Without a scaler, 1920 by 1080 gives min(2, 2.18) = 2, while 1000 by
    // 800 gives min(1.48, 1.14) = 1.14, limited by the width. The floor keeps Size from dividing
    // by zero.
    return std::max(std::min(screen.y / height, screen.x / leastWidth), 0.01F);
}

Vector2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

Matrix4 Canvas::ToWorld() const {
    const Camera* camera = facesCamera ? Camera::Main() : nullptr;
    const Quaternion rotation = camera ? camera->object().Rotation() : object().Rotation();
    return Matrix4::Compose(object().Position(), rotation, object().WorldScale() * metresPerUnit);
}

std::optional<Vector2> Canvas::FromScreen(Vector2 pixel) const {
    if (!inWorld) return pixel;
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(pixel);
    const Matrix4 toCanvas = ToWorld().Inverse();
    const Vector3 from = toCanvas.TransformPoint(ray.origin);
    const Vector3 along = toCanvas.TransformVector(ray.direction);
    if (!(from.z < 0 && along.z > 0)) return {};
    // The check above ensures that along.z is positive, so the division is valid. From z = -2 with
    // along.z = 0.5, the ray is followed 4 steps to reach z = 0.
    const Vector3 hit = from - along * (from.z / along.z);
    return Vector2{hit.x, hit.y};
}

Vector2 Canvas::ToScreen(Vector2 point) const {
    const Camera* camera = inWorld ? Camera::Main() : nullptr;
    if (!camera) return point;
    const Vector3 pixel = camera->WorldToScreen(ToWorld().TransformPoint({point.x, point.y, 0}));
    return {pixel.x, pixel.y};
}

void Canvas::OnEnable() { Service<UiSystem>().Add(*this); }

void Canvas::OnDisable() { Service<UiSystem>().Remove(*this); }

}  // namespace qs

#include "player/camera/VirtualCamera.h"

#include <typeinfo>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/View.h"
#include "player/avatar/Player.h"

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

/// Something nearer the lens than where the picture is this wide fills much of it, however small it is: a
/// metre away on a wide screen, three on an upright phone.
constexpr float nearWidth = 1.7F;
constexpr float middleOfTheView = 0.7F;  ///< Of the field of view: what only touches its edges fills little.
constexpr float viewStep = 0.2F;
constexpr float leastViewDistance = 1.6F;  ///< Nearer than this, the avatar itself fills the view.

/// Of the size of a post, a cart or a person: the cast keeps larger things, such as walls and the ground, off
/// the line of sight, but these can stand just beside it, or on it unheeded.
bool IsOfAPersonsSize(const Bounds& bounds) {
    constexpr float widest = 3;
    constexpr float lowest = 0.4F;  ///< Grass and flowers stay below the view.
    const Vector3 size = bounds.Size();
    return size.x < widest && size.z < widest && size.y >= lowest;
}

/// What could come just in front of a lens within `reach` of the focus, seen by that camera: solid scenery,
/// and what is drawn on its own, such as people and what hangs over them. What is with the avatar, such as
/// its own figure and what it holds or drives, is not in the way.
std::vector<Bounds> ThingsNear(Vector3 focus, float reach, LayerMask seen) {
    constexpr float withTheAvatar = 0.6F;
    const SceneObject* avatar = Player::localPlayer ? &Player::localPlayer->object() : nullptr;
    const auto isInTheWay = [&](const SceneObject& object, const Bounds& bounds) {
        if (!IsOfAPersonsSize(bounds)) return false;
        const float away = Distance(bounds.ClosestPoint(focus), focus);
        if (away > reach || away < withTheAvatar) return false;
        for (const SceneObject* owner = &object; owner; owner = owner->Parent()) {
            if (owner == avatar) return false;
        }
        return true;
    };
    std::vector<Bounds> found;
    for (const Collider* collider :
         Physics::OverlapSphere(focus, reach, MaskOf(defaultLayer), TriggerRule::Ignore)) {
        const Bounds bounds = collider->WorldBounds();
        if (isInTheWay(collider->object(), bounds)) found.push_back(bounds);
    }
    // Scenery is drawn in large pieces; what moves is drawn on its own. Of thousands of renderers few are
    // near, so the cheap questions come first. Neither kind of model has subclasses: its type tells, at less
    // cost than a cast.
    for (const Renderer* renderer : Renderer::AllEnabled()) {
        const std::type_info& kind = typeid(*renderer);
        if (kind != typeid(MeshRenderer) && kind != typeid(SkinnedMeshRenderer)) continue;
        if (renderer->IsLeftOut() || !MaskHas(seen, renderer->object().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (isInTheWay(renderer->object(), bounds)) found.push_back(bounds);
    }
    return found;
}

}  // namespace

float VirtualCamera::ClearView(Vector3 focus, Vector3 direction, Quaternion rotation, float distance) const {
    const Camera* lens = Camera::Main();
    if (!lens || distance <= leastViewDistance) return distance;
    const Vector2 size = lens->PixelSize();
    const float aspect = size.x / std::max(size.y, 1.0F);
    const float nearView =
        Clamp(nearWidth / (2 * std::tan(Radians(lens->fieldOfView / 2)) * aspect), 1, 3.5F);
    const View middlePart({focus, rotation}, Matrix4::Perspective(lens->fieldOfView * middleOfTheView, aspect,
                                                                  lens->nearPlane, nearView));
    // How far back along the way each thing stands in the near part of the view, found once for the whole way
    // rather than at every step of it.
    std::vector<View::Stretch> inTheWay;
    const auto add = [&](View::Stretch stretch) {
        if (stretch.from <= stretch.to && stretch.to >= leastViewDistance && stretch.from <= distance)
            inTheWay.push_back(stretch);
    };
    for (const Bounds& thing : ThingsNear(focus, distance + nearView, lens->cullingMask)) {
        add(middlePart.SeenAlong(thing, direction));
    }
    if (inTheWay.empty()) return distance;
    const auto isClear = [&](float back) {
        return std::ranges::none_of(inTheWay,
                                    [&](const View::Stretch& stretch) { return stretch.Holds(back); });
    };
    for (float back = distance; back >= leastViewDistance; back -= viewStep) {
        if (!isClear(back)) continue;
        // Close to the edge of what is clear, lest it step in and drift out again every frame.
        float blocked = std::min(back + viewStep, distance);
        for (int halving = 0; halving < 4 && back < blocked; ++halving) {
            const float middle = (back + blocked) / 2;
            (isClear(middle) ? back : blocked) = middle;
        }
        return back;
    }
    return distance;  // Hemmed in, it is better seen from where the walls allow.
}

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
    const Quaternion rotation = Quaternion::LookRotation(-direction);
    return Pose{focus + direction * ClearView(focus, direction, rotation,
                                              ClearDistance(focus, direction, offset.Length())),
                rotation};
}

}  // namespace qs

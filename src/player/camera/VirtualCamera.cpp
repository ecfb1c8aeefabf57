#include "player/camera/VirtualCamera.h"

#include <array>
#include <typeinfo>

#include "engine/net/NetworkIdentity.h"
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

/// What is near enough the focus to come between it and the lens from farther off: beside it, the camera
/// comes in front, and nearer it rises or swings round.
constexpr float nearestInFront = leastViewDistance + 0.4F;

}  // namespace

/// Solid scenery, and what is drawn on its own, such as people and what hangs over them, as the main camera
/// sees. What is with the avatar, such as its own figure and what it holds or drives, is not in the way.
VirtualCamera::Things VirtualCamera::ThingsAround(Vector3 focus, float reach) {
    const Camera* lens = Camera::Main();
    if (!lens) return {};
    const LayerMask seen = lens->cullingMask;
    // What is nearer than this goes with the avatar, such as a rail that it leans on. A model's box holds air
    // around it, so one that the avatar only walks past may come nearer than a solid post that it touches.
    constexpr float solidWithTheAvatar = 0.25F;
    constexpr float drawnWithTheAvatar = 0.6F;
    const SceneObject* avatar = Player::localPlayer ? &Player::localPlayer->object() : nullptr;
    const auto isInTheWay = [&](const SceneObject& object, const Bounds& bounds, float withTheAvatar) {
        if (!IsOfAPersonsSize(bounds)) return false;
        const float away = Distance(bounds.ClosestPoint(focus), focus);
        if (away > reach || away < withTheAvatar) return false;
        for (const SceneObject* owner = &object; owner; owner = owner->Parent()) {
            if (owner == avatar) return false;
        }
        return true;
    };
    Things found;
    for (const Collider* collider :
         Physics::OverlapSphere(focus, reach, MaskOf(defaultLayer), TriggerRule::Ignore)) {
        const Bounds bounds = collider->WorldBounds();
        if (isInTheWay(collider->object(), bounds, solidWithTheAvatar)) found.standing.push_back(bounds);
    }
    // Scenery is drawn in large pieces; what moves is drawn on its own. Of thousands of renderers few are
    // near, so the cheap questions come first. Neither kind of model has subclasses: its type tells, at less
    // cost than a cast.
    for (const Renderer* renderer : Renderer::AllEnabled()) {
        const std::type_info& kind = typeid(*renderer);
        if (kind != typeid(MeshRenderer) && kind != typeid(SkinnedMeshRenderer)) continue;
        if (renderer->IsLeftOut() || !MaskHas(seen, renderer->object().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!isInTheWay(renderer->object(), bounds, drawnWithTheAvatar)) continue;
        const bool moves = renderer->object().FindInParents<NetworkIdentity>() != nullptr;
        (moves ? found.moving : found.standing).push_back(bounds);
    }
    return found;
}

namespace {

/// How far back along `way` from the focus the line of sight to the avatar's middle or body first passes
/// through the box; beyond that the box hides it. Infinity where it never does.
float SightBlockedFrom(const Bounds& thing, Vector3 focus, Vector3 way) {
    constexpr float avatarHalfWidth = 0.2F;
    constexpr float belowTheFocus = 0.5F;  ///< The body too, for the lens looks down on it.
    const Vector3 low = thing.min - Vector3::one * avatarHalfWidth;
    const Vector3 high =
        thing.max + Vector3{avatarHalfWidth, avatarHalfWidth + belowTheFocus, avatarHalfWidth};
    const std::array<std::array<float, 4>, 3> axes{{
        {low.x, high.x, focus.x, way.x},
        {low.y, high.y, focus.y, way.y},
        {low.z, high.z, focus.z, way.z},
    }};
    float enter = 0;
    float leave = infinity;
    for (const auto& [lowest, highest, from, along] : axes) {
        if (std::abs(along) < 1e-6F) {
            if (from < lowest || from > highest) return infinity;
            continue;
        }
        const float first = (lowest - from) / along;
        const float second = (highest - from) / along;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    // What the avatar's middle is inside of, such as the seat that it sits on, goes with it.
    return enter > 0 && enter <= leave ? enter : infinity;
}

}  // namespace

float VirtualCamera::HiddenTooNear(Vector3 focus, Vector3 direction, const Things& things) {
    float hidden = infinity;
    for (const Bounds& thing : things.standing) {
        const float from = SightBlockedFrom(thing, focus, direction);
        if (from < nearestInFront) hidden = std::min(hidden, from);
    }
    return hidden;
}

float VirtualCamera::ClearView(Vector3 focus, Vector3 direction, Quaternion rotation, float distance,
                               const Things& things) const {
    const Camera* lens = Camera::Main();
    if (!lens || distance <= leastViewDistance) return distance;
    const Vector2 size = lens->PixelSize();
    const float aspect = size.x / std::max(size.y, 1.0F);
    const float nearView =
        Clamp(nearWidth / (2 * std::tan(Radians(lens->fieldOfView / 2)) * aspect), 1, farthestNearView);
    const View middlePart({focus, rotation}, Matrix4::Perspective(lens->fieldOfView * middleOfTheView, aspect,
                                                                  lens->nearPlane, nearView));
    // How far back along the way each thing stands in the near part of the view, or across the avatar, found
    // once for the whole way rather than at every step of it.
    std::vector<View::Stretch> nearTheLens;
    std::vector<View::Stretch> acrossTheAvatar;
    const auto add = [&](std::vector<View::Stretch>& stretches, View::Stretch stretch) {
        if (stretch.from <= stretch.to && stretch.to >= leastViewDistance && stretch.from <= distance)
            stretches.push_back(stretch);
    };
    for (const std::vector<Bounds>* kind : {&things.standing, &things.moving}) {
        for (const Bounds& thing : *kind) {
            add(nearTheLens, middlePart.SeenAlong(thing, direction));
            // A post or a pillar farther from the lens can still stand across the avatar.
            add(acrossTheAvatar, {SightBlockedFrom(thing, focus, direction), infinity});
        }
    }
    const auto misses = [](const std::vector<View::Stretch>& stretches, float back) {
        return std::ranges::none_of(stretches,
                                    [&](const View::Stretch& stretch) { return stretch.Holds(back); });
    };
    const auto nearest = [&](auto isClear) -> std::optional<float> {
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
        return {};
    };
    if (nearTheLens.empty() && acrossTheAvatar.empty()) return distance;
    const auto seen = [&](float back) { return misses(acrossTheAvatar, back); };
    const auto clear = [&](float back) { return seen(back) && misses(nearTheLens, back); };
    // Where nowhere is clear of both, as among pillars on an upright phone, the avatar matters more.
    // Hemmed in, it is better seen from where the walls allow.
    if (const auto back = nearest(clear)) return *back;
    return nearest(seen).value_or(distance);
}

namespace {

/// How far a sphere of that radius can go back from the focus before it meets one of those layers' colliders,
/// other than posts and trunks.
float ClearOf(LayerMask layers, float radius, Vector3 focus, Vector3 direction, float wanted) {
    const Ray ray{focus, direction};
    for (float passed = 0; passed < wanted;) {
        const auto hit = Physics::SphereCast({ray.At(passed), direction}, radius, wanted - passed, layers,
                                             TriggerRule::Ignore);
        if (!hit) break;
        if (!IsSlender(*hit->collider)) return passed + hit->distance;
        passed += hit->distance + radius / 2;
    }
    return wanted;
}

}  // namespace

float VirtualCamera::ClearDistance(Vector3 focus, Vector3 direction, float wanted) const {
    // A crown's leaves and a rock's bumps are drawn past the camera's box for them, which only stands for
    // them: a lens that rested against the box would look through the leaves.
    constexpr float besideTheScreens = 0.5F;
    const LayerMask screens = obstacles & MaskOf(cameraOnlyLayer);
    const float solid = ClearOf(obstacles & ~screens, lensRadius, focus, direction, wanted);
    if (screens == 0) return solid;
    return ClearOf(screens, lensRadius + besideTheScreens, focus, direction, solid);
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
    const float clear = ClearDistance(focus, direction, offset.Length());
    return Pose{focus + direction * ClearView(focus, direction, rotation, clear,
                                              ThingsAround(focus, clear + farthestNearView)),
                rotation};
}

}  // namespace qs

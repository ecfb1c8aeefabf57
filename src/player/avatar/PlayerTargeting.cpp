// What lies under the pointer, and what a click does with it.
#include "engine/core/Application.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/quests/IQuestTaskProcess.h"
#include "player/avatar/Player.h"
#include "player/camera/CursorManager.h"
#include "player/camera/Hoverable.h"
#include "world/interactables/Interactable.h"

namespace qs {
namespace {

/// The object that a collider stands for: its body's, or else its parent.
SceneObject& OwnerOf(const Collider& collider) {
    if (collider.Body()) return collider.Body()->object();
    return collider.object().Parent() ? *collider.object().Parent() : collider.object();
}

/// An NPC walks about, and may come between the lens and the avatar; a click on one there still means it.
bool IsNpc(const Collider& collider) {
    return OwnerOf(collider).FindInParents<NPCDialogueChain>() != nullptr;
}

/// What lies in the first half of the way to the avatar is passed over, or the crown of a tree beside the
/// lens would take every click; an NPC there is taken all the same.
std::optional<CastHit> PointAt(const Camera& camera, Vector3 avatar, LayerMask mask) {
    constexpr float radius = 0.1F;
    constexpr float reach = 100;
    const Ray ray = camera.ScreenPointToRay(Player::mousePosition);
    const float skipped = std::min(Distance(ray.origin, avatar) / 2, 3.5F);
    const auto first = Physics::SphereCast(ray, radius, reach, mask);
    if (!first || first->distance >= skipped || IsNpc(*first->collider)) return first;
    return Physics::SphereCast({ray.At(skipped), ray.direction}, radius, reach - skipped, mask);
}

/// The side of a step or of a raised floor stands for the floor on top of it, where a path leads up there: a
/// click on the flank of a flight of stairs goes up them rather than to the floor at their foot. So does a
/// railing for the floor just behind it, as it is seen: a click on the rail of a ramp goes up the ramp. The
/// floor on the far side of anything taller, such as a thin wall, is not meant.
Vector3 FloorMeant(const CastHit& hit, Vector3 seenAlong, Vector3 avatar, LayerMask mask) {
    constexpr float floorNormal = 0.7F;  // The least upward part of a walkable surface's normal.
    constexpr float inset = 0.55F;       // Past a wall's thickness, and a walker's radius inside an edge.
    constexpr float railHeight = 1.3F;   // Of the tallest railing, kerb or bollard over a floor.
    if (std::abs(hit.normal.y) >= floorNormal) return hit.point;
    const float above = hit.collider->WorldBounds().max.y + 0.1F;
    for (const Vector3 inwards : {-hit.normal.WithY(0), seenAlong.WithY(0)}) {
        const Vector3 inside = hit.point + inwards.Normalized() * inset;
        const float reach = std::max(above - hit.point.y, railHeight);
        const auto top =
            Physics::RayCast({inside.WithY(above), Vector3::down}, reach, mask, TriggerRule::Ignore);
        if (!top || top->normal.y < floorNormal) continue;
        if (top->collider.Get() != hit.collider.Get() && above - top->point.y > railHeight) continue;
        const NavPath path = Service<Navigation>().FindPath(avatar, top->point);
        if (path.complete && Distance(path.corners.back(), top->point) < 0.5F) return top->point;
    }
    return hit.point;
}

template <class Kind>
bool Is(IInteractable* candidate) {
    return dynamic_cast<Kind*>(candidate) != nullptr;
}

}  // namespace

void Player::OnPhysicsStep() {
    if (!Application::HasFocus()) return;
    CheckPointAndClickInteraction();
    CheckLeaves();
}

void Player::CheckPointAndClickInteraction() {
    // What has gone from under a resting pointer, or been covered, must not leave its tooltip behind. So
    // while something is pointed at it is looked for at every step: it may walk off, or shrink to nothing as
    // a lecturer does while their staff member is signed in.
    if (currentHoverable && (!currentHoverable->object().IsActiveInHierarchy() || HitUI())) EndHover();
    if (!std::exchange(mousePositionUpdated, false) && !currentHoverable) return;
    if (!camera) camera = Camera::Main();
    const bool looking = camera && !HitUI();
    const auto hit = looking ? PointAt(*camera.Get(), object().Position(), rayMask) : std::nullopt;
    if (hit) {
        ChooseInteractable(*hit->collider);
        ChooseHoverable(*hit->collider);
        return;
    }
    EndHover();
    interactable = nullptr;
    if (looking) CursorManager::instance->CursorDefault();
}

void Player::ChooseInteractable(Collider& hit) {
    const bool standsAlone = !hit.Body() && hit.object().Find<IInteractable>();
    const auto candidates = (standsAlone ? hit.object() : OwnerOf(hit)).FindAllInChildren<IInteractable>();
    interactable = nullptr;
    if (candidates.empty()) return CursorManager::instance->CursorDefault();

    // The last usable quest task wins; without one, the first usable of the rest.
    auto chosenCursor = CursorInteractionTypes::Default;
    for (IInteractable* candidate : candidates) {
        const bool talks = Is<NPCDialogueChain>(candidate) && &candidate->GetObject() != &object();
        const bool ordinary = talks || Is<Interactable>(candidate) || Is<NetworkedInteractable>(candidate);
        if (!Is<IQuestTaskProcess>(candidate) && (interactable || !ordinary)) continue;
        auto cursor = CursorInteractionTypes::Default;
        if (!candidate->ValidateInteractable(cursor)) continue;
        interactable = candidate;
        chosenCursor = cursor;
    }
    if (interactable) CursorManager::instance->CursorCustom(chosenCursor);
}

void Player::ChooseHoverable(Collider& hit) {
    // Pickups, NPCs and riders of a platform may be their own collider and still have a parent.
    auto* hoverable = OwnerOf(hit).Find<Hoverable>();
    if (!hoverable) hoverable = hit.object().Find<Hoverable>();
    if (!hoverable) return EndHover();
    const bool hasText = !hoverable->hoverTitle.empty() || !hoverable->hoverDescription.empty();
    if (hoverable == currentHoverable || &hoverable->object() == &object() || !hasText) return;
    EndHover();
    currentHoverable = hoverable;
    hoverable->HoverOn();
}

void Player::EndHover() {
    if (Hoverable* hovered = std::exchange(currentHoverable, nullptr)) hovered->HoverOff();
}

void Player::OnInteract() {
    if (HitUI() || !Application::HasFocus() || !OnScreen() || controllerDisabled || focusWait > 0) return;
    interactRoutine.Stop();

    // A tap arrives together with its position, and the view may have moved under a resting mouse.
    mousePositionUpdated = true;
    CheckPointAndClickInteraction();
    mousePositionUpdated = true;
    if (interactable) {
        if (SqrDistance(object().Position(), interactable->GetObject().Position()) <= handsReachSqr)
            return interactable->Interact();
        interactRoutine = Run(MoveThenInteract(interactable));
        return;
    }
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(mousePosition);
    const auto ground = Physics::RayCast(ray, 200, groundMask, TriggerRule::Ignore);
    if (ground) SetDestination(FloorMeant(*ground, ray.direction, object().Position(), groundMask), true);
}

Routine Player::MoveThenInteract(Ref<IInteractable> target) {
    Vector3 point = target->GetObject().Position();
    const auto distanceSqr = [&] { return SqrDistance(object().Position(), point); };
    co_await Frames(2);
    if (!target) co_return;
    resetTargetInteractable = false;
    if (distanceSqr() >= target->InteractionRadiusSqr()) SetDestination(point, false);

    while (distanceSqr() > target->InteractionRadiusSqr()) {
        if (resetTargetInteractable) co_return;
        if (target->GetObject().Position() != point) {
            point = target->GetObject().Position();
            SetDestination(point, true);
        }
        co_await NextFrame();
        if (!target) co_return;
    }
    target->Interact();
    OnStopDestination.Raise();
    pathFollower->canMove = false;
    pathFollower->SetDestination(object().Position());
}

}  // namespace qs

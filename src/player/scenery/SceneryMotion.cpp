/*
 * Moves scenery each frame and lets platforms carry riders by making them children while they are
 * in the trigger.
 */
#include "player/scenery/SceneryMotion.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace qs {
namespace {

SceneObject* RiderOf(const Collider& collider) {
    const RigidBody* body = collider.Body();
    // Yields the body's object, not the collider's, so a rider moves whole even if the collider
    // sits on a child.
    return body && body->object().Layer() == riderLayer ? &body->object() : nullptr;
}

SceneObject* FindTagged(const std::vector<SceneObject*>& objects, const std::string& tag) {
    for (SceneObject* object : objects) {
        // Depth first; an inactive object hides its whole subtree from the search.
        if (!object->IsActive()) continue;
        if (object->tag == tag) return object;
        if (SceneObject* found = FindTagged(object->Children(), tag)) return found;
    }
    return nullptr;
}

}  // namespace

void FollowMovingObject::OnTriggerEnter(Collider& other) {
    if (SceneObject* rider = RiderOf(other)) rider->SetParent(&object());
}

void FollowMovingObject::OnTriggerExit(Collider& other) {
    SceneObject* rider = RiderOf(other);
    // If another platform has already taken the rider, it stays there.
    if (rider && rider->Parent() == &object()) rider->SetParent(nullptr);
}

void Follow::OnFrame() {
    // Searches every frame until something is found.
    if (!target && !_tag.empty()) target = FindTagged(Service<Scene>().Roots(), _tag);
    if (target) object().SetPosition(target->Position());
}

void HoverAndRotate::OnFrame() {
    constexpr float secondsEachWay = 2;
    elapsed = Repeat(elapsed + Time::Delta(), 2 * secondsEachWay);
    // A smooth rise from 0 to 1 and back in four seconds: 0.5 at 1 s, 1 at 2 s, 0.5 at 3 s.
    const float rise = (1 - std::cos(pi * elapsed / secondsEachWay)) / 2;
    object().SetLocalPosition(object().LocalPosition().WithY(restingHeight + yPositionApex * rise));
    object().SetRotation((Quaternion::Yaw(rotateYSpeed * Time::Delta()) * object().Rotation()).Normalized());
}

void Mover::OnFrame() {
    // Uses the shared clock, so all movers circle in phase.
    const double angle = 2 * Time::Now();
    object().SetPosition(orig + Vector3{float(std::cos(angle)), 0, float(std::sin(angle))});
}

}  // namespace qs

#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace qs {

void RigidBody::AddForce(Vector3 force) { AddImpulse(force * Time::physicsStep); }

void RigidBody::AddImpulse(Vector3 impulse) {
    if (!kinematic) velocity += impulse / mass;
}

void RigidBody::AddTorqueImpulse(Vector3 impulse) {
    if (!kinematic) torqueImpulse_ += impulse;
}

void RigidBody::OnEnable() {
    Service<PhysicsWorld>().dynamics.Add(*this);
    for (Collider* collider : object().FindAllInChildren<Collider>()) collider->MarkChanged();
}

void RigidBody::OnDisable() { Service<PhysicsWorld>().dynamics.Remove(*this); }

void RigidBody::OnDestroy() {
    // They now stand alone, or belong to a body further up.
    for (Collider* collider : object().FindAllInChildren<Collider>()) collider->MarkChanged();
}

void SpringJoint::OnPhysicsStep() {
    if (!anchor) return;
    RigidBody& body = object().Get<RigidBody>();
    const Vector3 toAnchor = anchor->Position() - object().Position();
    const float stretch = toAnchor.Length() - length;
    if (stretch <= 0) return;

    // Solved for the end of the step, so that a stiff string on a light body cannot blow up.
    constexpr float step = Time::physicsStep;
    const Vector3 direction = toAnchor.Normalized();
    const float resistance = damper + spring * step;
    const float pull = spring * stretch - resistance * Dot(body.velocity, direction);
    body.AddForce(direction * std::max(0.F, pull / (1 + resistance * step / body.mass)));
}

}  // namespace qs

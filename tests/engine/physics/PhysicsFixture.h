#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/TestPeer.h"

namespace qs {

inline BoxCollider& AddBox(Vector3 centre, Vector3 size, std::string name = "Box") {
    SceneObject& object = CreateObject(std::move(name));
    object.SetPosition(centre);
    return object.Add<BoxCollider>(size);
}

inline BoxCollider& AddGround() { return AddBox({0, -0.5F, 0}, {200, 1, 200}, "Ground"); }

/// A slab whose top runs from `foot` up to `head`, along z.
inline void AddRamp(Vector3 foot, Vector3 head, float width = 3) {
    SceneObject& ramp = CreateObject("Ramp");
    ramp.SetPosition((foot + head) / 2);
    ramp.LookAt(head);
    ramp.Add<BoxCollider>(Vector3{width, 0.2F, Distance(foot, head)}, Vector3{0, -0.1F, 0});
}

/// A capsule 1.2 m tall with its origin at its feet.
inline RigidBody& AddWalker(Vector3 position) {
    SceneObject& object = CreateObject("Walker");
    object.SetPosition(position);
    object.AddChild("Capsule").Add<CapsuleCollider>(0.25F, 1.2F, Vector3{0, 0.6F, 0});
    RigidBody& body = object.Add<RigidBody>();
    body.freezeRotation = true;
    body.friction = 0;
    return body;
}

}  // namespace qs

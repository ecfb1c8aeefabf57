#pragma once

#include "engine/core/Component.h"

namespace qs {

/// Lets the simulation move its object, with the colliders at and below it as its shape. Every field may be
/// changed at any time. Moving or turning the object teleports the body and keeps its velocity; a moving
/// parent carries it along. It stands still while its object is scaled to zero.
class RigidBody final : public Component {
public:
    bool kinematic = false;  ///< Moved only through its object; it pushes dynamic bodies aside.
    bool useGravity = true;
    bool freezeRotation = false;  ///< Contacts and torques do not turn it.
    bool interpolate = false;     ///< Smooth at any frame rate, and shown up to one step late.
    float mass = 1;
    float drag = 0;  ///< The share of its speed that it loses in a second, roughly.
    float angularDrag = 0.05F;
    float friction = 0.6F;  ///< 0 for a walker, so that it slides along walls.
    Vector3 velocity;
    Vector3 angularVelocity;  ///< Radians per second.

    /// Newtons, for the length of one physics step.
    void AddForce(Vector3 force);
    void AddImpulse(Vector3 impulse);
    void AddTorqueImpulse(Vector3 impulse);

private:
    friend class SimulatedBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vector3 torqueImpulse_;  ///< Waits for the step, which knows the body's inertia.
};

/// Pushes the body on its object in every physics step.
class ConstantForce final : public Component {
public:
    Vector3 force;  ///< Newtons, along the world's axes.

private:
    void OnPhysicsStep() override { object().Get<RigidBody>().AddForce(force); }
};

/// An elastic string from the body on its object to another object, which it does not pull on.
class SpringJoint final : public Component {
public:
    Ref<SceneObject> anchor;  ///< With none, the body is free.
    float length = 1;         ///< Slack up to this distance.
    float spring = 60;        ///< Newtons for each metre of stretch.
    float damper = 6;         ///< Newtons for each metre a second of stretching.

private:
    void OnPhysicsStep() override;
};

}  // namespace qs

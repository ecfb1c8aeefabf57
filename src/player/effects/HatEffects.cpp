/*
 * Throws an avatar's hat and spins a propeller. Throw has two phases: physics carries the detached
 * copy until it stops rising, then the copy turns kinematic and is steered back towards its old
 * parent. The worn hat stays hidden until the copy has landed.
 */
#include "player/effects/HatEffects.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "player/wardrobe/SkeletonConnections.h"

namespace qs {

void ThrowHat::ActivateHat() { hat->object().SetActive(true); }

void ThrowHat::ThrowThatHat() {
    if (!flight.IsRunning()) flight = Run(Throw());
}

void ThrowHat::OnDestroy() {
    // In flight it is no longer part of the avatar.
    if (hat) hat->object().Destroy();
}

void ThrowHat::ShowWornHat(bool shown) {
    if (skeletonConnections->hatGO) skeletonConnections->hatGO->SetActive(shown);
}

Routine ThrowHat::Throw() {
    const Ref<SceneObject> copy = hat->object();
    // Read before the copy is detached, since the flight starts from this parent and ends under
    // it.
    const Ref<SceneObject> home = copy->Parent();
    ShowWornHat(false);
    copy->SetParent(nullptr, Keep::Local);
    copy->SetPosition(home->Position());
    copy->SetRotation(home->Rotation());
    hat->kinematic = false;
    hat->velocity = hat->angularVelocity = {};
    hat->AddImpulse(Vector3::up * 10);
    hat->AddTorqueImpulse(Random::InsideUnitSphere().Normalized() * 12);

    // Gives physics time to act on the impulse: a velocity still at zero would end the climb below
    // at once.
    co_await NextPhysicsStep();
    co_await Seconds(0.1F);
    while (hat->velocity.y > 0) co_await NextFrame();

    hat->kinematic = true;
    // The distance is squared, so the glide ends about 0.7 from the head bone, and home must lie
    // within that range of it.
    while (SqrDistance(copy->Position(), skeletonConnections->headBone->Position()) > 0.5F) {
        copy->SetPosition(MoveTowards(copy->Position(), home->Position(), 2 * Time::Delta()));
        copy->SetRotation(Slerp(copy->Rotation(), home->Rotation(), 2 * Time::Delta()));
        co_await NextFrame();
    }
    copy->SetActive(false);
    copy->SetParent(home, Keep::Local);
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    ShowWornHat(true);
}

void RotatePropellerHat::OnFrame() {
    const Quaternion turn = Quaternion::AngleAxis(rotateSpeed * Time::Delta(), Vector3::forward);
    // Normalizing each frame keeps rounding errors from building up in the rotation.
    object().SetLocalRotation((object().LocalRotation() * turn).Normalized());
}

}  // namespace qs

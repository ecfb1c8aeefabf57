#include "player/vehicles/VehicleAudio.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "player/avatar/Player.h"

namespace qs {
namespace {

/// Of the local player; nothing while it is in the air or missing.
std::optional<float> GroundSpeed() {
    const Player* player = Player::localPlayer.Get();
    if (!player || !player->isGrounded || !player->rigidbody) return {};
    return player->rigidbody->velocity.Length();
}

/// Counts one physics step down; true when the next sound is due.
bool IsDue(float& currentTime, float waitTime) {
    const bool isDue = currentTime <= 0;
    currentTime = isDue ? waitTime : currentTime - Time::physicsStep;
    return isDue;
}

}  // namespace

void CarAudio::OnPhysicsStep() {
    if (GroundSpeed() > driveVelocity && IsDue(currentTime, waitTime)) OnPlayAudio.Raise(audioEvent_Idle);
}

void SkateboardAudio::OnPhysicsStep() {
    if (GroundSpeed() >= minVelocity && IsDue(currentTime, waitTime)) OnPlayAudio.Raise(audioEvent);
}

}  // namespace qs

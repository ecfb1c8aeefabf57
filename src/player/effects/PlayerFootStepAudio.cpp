/*
 * Times the local player's footsteps in the physics step and plays each one through the audio
 * manager, with a leaf rustle on top while the player is in leaves. A leaves event sets the flag
 * that the next footstep reads, and a separate cooldown, run down per frame, spaces the rustles.
 */
#include "player/effects/PlayerFootStepAudio.h"

#include "engine/core/Time.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/RigidBody.h"
#include "foundation/network/QSNetworkManager.h"
#include "player/avatar/Player.h"
#include "world/ambience/AudioManager.h"

namespace qs {

void PlayerFootStepAudio::OnEnable() {
    Listen(Player::playerInLeaves, &PlayerFootStepAudio::BushStepAudioEvent);
}

void PlayerFootStepAudio::OnStart() {
    // A dedicated server has no use for the sounds, so the component removes itself there.
    if (QSNetworkManager::dedicatedServer) DestroyNow();
}

void PlayerFootStepAudio::OnFrame() {
    if (currentLeavesWaitTime > 0) currentLeavesWaitTime -= Time::Delta();
}

void PlayerFootStepAudio::OnPhysicsStep() {
    const Player* player = Player::localPlayer.Get();
    if (!walking || !player || !player->isGrounded) return;
    const float bodySpeed = player->rigidbody->velocity.Length();
    const float pathSpeed = player->pathFollower->Velocity().Length();
    // Standing still only pauses the step timer, so a stride goes on from where it stopped.
    if (bodySpeed < minVelocity && pathSpeed < minVelocity) return;

    if (currentWalkTime <= 0) {
        FootStepAudioEvent(footStepsSound);
        currentWalkTime = walkingWaitTime;
    } else {
        // The body's speed counts first, and the path's only when the body is too slow. With a
        // wait of 1, a body at speed 2 takes 4 off each second and steps about every 0.25 s; a
        // path at speed 2 takes 5 off, for about 0.2 s.
        currentWalkTime -=
            Time::physicsStep * (bodySpeed >= minVelocity ? bodySpeed * bodySpeed : pathSpeed * 2.5F);
    }
}

void PlayerFootStepAudio::FootStepAudioEvent(const AudioEventReference& event) {
    PlayMovementAduio(event);
    if (!playerInLeaves || currentLeavesWaitTime > 0) return;
    PlayMovementAduio({"event:/Player/PlayerFootStep_Leaves"});
    currentLeavesWaitTime = leavesWaitTime;
}

void PlayerFootStepAudio::PlayMovementAduio(const AudioEventReference& event) {
    AudioManager::Instance()->PlayOneShot3DAttached(event, *object().Parent());
}

void PlayerFootStepAudio::BushStepAudioEvent(bool inside) {
    // Clearing the cooldown on entry lets the very next footstep rustle.
    if (inside) currentLeavesWaitTime = 0;
    playerInLeaves = inside;
}

}  // namespace qs

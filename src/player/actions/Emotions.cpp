/*
 * Carries an emote from its owner's command to the animator and sound of each client that gets the
 * server's call, and turns the sprite to the camera every frame.
 */
#include "player/actions/Emotions.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "player/avatar/Player.h"
#include "world/ambience/AudioManager.h"

namespace qs {

void Emotions::HandleCmdSetEmote(int id) { RpcSetEmote(id); }

void Emotions::HandleRpcSetEmote(int id) {
    emoteAnimator->SetLayerWeight(1, 1);
    emoteAnimator->SetLayerWeight(2, 1);
    emoteAnimator->SetInteger("EmoteID", id);
    emoteAnimator->SetTrigger("Emote");
    // An id with no entry in the list still animates, only without a sound.
    const auto clip = std::ranges::find(audioClips, id, &EmoteAudioId::id);
    if (clip != audioClips.end()) AudioManager::Instance()->PlayOneShot3DAttached(clip->eventClip, object());
}

void Emotions::OnFrame() {
    if (spriteTransform && spriteTransform->IsActive() && Player::camera)
        spriteTransform->LookAt(Player::camera->object().Position());
}

}  // namespace qs

/*
 * Drives the balloon in an avatar's hand: the string's end is pinned to the right hand each frame,
 * while physics moves the balloon itself. Two pieces of state are shared by the methods: a scale
 * of zero means put away, and a kinematic body means that physics and WatchSinking leave it alone.
 * Inflating shows and frees it, and deflating does the reverse. A pop freezes it at once but hides
 * it only when BalloonPopped ends the animation.
 */
#include "world/balloons/BalloonPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/ProfileData.h"
#include "foundation/profile/UserProfile.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "world/ambience/AudioManager.h"

namespace qs {
namespace {

/// Further from its avatar than this, the balloon has been left behind by a teleport.
constexpr float leftBehindDistance = 8;

}  // namespace

void BalloonTrigger::OnTriggerEnter(Collider& other) {
    const auto* popper = other.object().Find<BalloonPopper>();
    // The local player's own popper is skipped, so nobody pops their own balloon.
    if (!popper || !popper->player || popper->player->IsLocalPlayer()) return;
    if (player && player->IsLocalPlayer()) player->BalloonPopped(*popper->player);
}

void BalloonPlayer::OnCreate() {
    if (QSNetworkManager::dedicatedServer) return object().Destroy();
    // Without an avatar the object stays at full size and only this component goes.
    if (!player) {
        object().SetLocalScale(Vector3::one);
        return Destroy();
    }
    skeletonConnections = player->object().Get<SkeletonConnections>();
    object().SetParent(nullptr, Keep::Local);
    object().SetPosition({});
    object().SetRotation({});
    if (!balloonRigidBody) return;
    balloonRigidBody->kinematic = false;
    balloonRigidBody->object().SetLocalPosition(Vector3::one);
}

void BalloonPlayer::OnEnable() {
    Listen(UserProfile::OnProfileDataUpdated, &BalloonPlayer::ProfileDataUpdated);
}

void BalloonPlayer::OnLateFrame() {
    // Once detached from the avatar's hierarchy, the balloon is not destroyed along with it and
    // has to notice the loss itself.
    if (!player) return object().Destroy();
    if (!IsOut()) return;
    SceneObject& stringEnd = balloonRootRigidBody->object();
    stringEnd.SetPosition(skeletonConnections->rightHandBone->Position());
    stringEnd.SetActive(!player->hiding);
    meshRenderer->SetEnabled(!player->hiding);
}

void BalloonPlayer::SetPlayer(Player& owner) {
    player = owner;
    SetBalloonFaction(owner.userProfile->data->faction);
    // A second call would otherwise leave two watchers running.
    StopAllRoutines();
    Run(WatchSinking());

    if (!owner.IsLocalPlayer()) return OnNotLocalPlayer.Raise();
    // Switching its action off would also clear the pose of whatever else the profile has put in the hand.
    if (!IsOut() || (balloonItem->item.isGained && balloonItem->isEquipped())) return;
    owner.TriggerAction(balloonItem->item.actionID, false, false, Player::TriggerActionType::Disable);
}

void BalloonPlayer::SetBalloonFaction(Faction faction) {
    // Indexed by the faction's number, so the order must follow the enum. A number of facultyCount
    // or more leaves the material as it was.
    const MaterialPtr ofFaculty[facultyCount] = {balloonMatCT, balloonMatFA, balloonMatVC, balloonMatAA};
    if (int(faction) < facultyCount) meshRenderer->materials = {ofFaculty[int(faction)]};
}

void BalloonPlayer::ProfileDataUpdated(const std::string& backendID, const Shared<ProfileData>& profile) {
    if (player && !player->IsServer() && backendID == player->backendID.Get())
        SetBalloonFaction(profile->faction);
}

Routine BalloonPlayer::WatchSinking() {
    for (; player; co_await NextPhysicsStep()) {
        if (!IsOut() || balloonRigidBody->kinematic) continue;
        const Vector3 offset = balloonRigidBody->object().Position() - player->object().Position();
        // A balloon 1.5 below its avatar's position is fetched back, and so is one 9 away in any
        // direction.
        if (offset.y < -1 || offset.Length() > leftBehindDistance) PutBesideHand();
    }
}

void BalloonPlayer::PutBesideHand() {
    const Vector3 hand = skeletonConnections->rightHandBone->Position();
    balloonRootRigidBody->object().SetPosition(hand);
    balloonRigidBody->object().SetPosition(hand + Vector3::one);
    // Without this the balloon would keep the speed of its fall after being moved.
    balloonRigidBody->velocity = {};
    balloonRigidBody->angularVelocity = {};
}

void BalloonPlayer::InflateBalloon() {
    OnBalloonInflated.Raise();
    object().SetLocalScale(Vector3::one);
    PutBesideHand();
    balloonRigidBody->kinematic = false;
}

void BalloonPlayer::DeflateBalloon() {
    OnBalloonDeflated.Raise();
    balloonRigidBody->kinematic = true;
    object().SetLocalScale(Vector3::zero);
}

void BalloonPlayer::PopBalloon() {
    OnBalloonPopped.Raise();
    balloonRigidBody->kinematic = true;
    animator->SetBool("isPopped", true);
    AudioManager::Instance()->PlayOneShot3DPosition(balloonPopAudio, balloonRigidBody->object());
}

void BalloonPlayer::BalloonPopped() {
    object().SetLocalScale(Vector3::zero);
    // Cleared for the next inflation, which does not touch this flag.
    animator->SetBool("isPopped", false);
}

void BalloonPlayer::ActivatePopper(bool active) { popper->object().SetActive(active); }

}  // namespace qs

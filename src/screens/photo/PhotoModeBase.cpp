/*
 * Runs the photo camera from entering to leaving and starts the capture. The action bar's event
 * decides the mode; entering places the rig at the avatar, notes nearby NPCs and disables the
 * general input, and leaving undoes this. The controls only move target values, towards which
 * OnFrame eases the rig. The shutter asks the player object for a photo, and the capture routine
 * starts when the matching event comes back.
 */
#include "screens/photo/PhotoModeBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "foundation/account/AccountManager.h"
#include "npc/behaviour/NPCControl.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "player/actions/UICharacterActions.h"
#include "player/avatar/Player.h"
#include "player/input/InputController.h"

namespace qs {
namespace {

// Keeps the height, removes any sideways drift and holds z between -6 and -0.2, so a z of -8
// becomes -6.
Vector3 OnTheRail(Vector3 position) {
    return {0, position.y, Clamp(position.z, PhotoModeBase::furthestZ, PhotoModeBase::nearestZ)};
}

/// Where along the rail a selfie's lens still sees the avatar: in front of a wall, or of a lecturer who
/// stands between them.
float InFrontOfWhatHidesTheAvatar(const SceneObject& arm, Vector3 local) {
    constexpr float lensRadius = 0.15F;
    // The cast starts at the lens's height on the avatar's end of the rail and runs out to the
    // lens, so the first hit is the obstacle nearest the avatar.
    const Vector3 start = arm.TransformPoint({local.x, local.y, 0});
    const Vector3 lens = arm.TransformPoint(local);
    const float length = Distance(start, lens);
    // Too short a way has no usable direction, and the division below could be by zero.
    if (length < 0.01F) return local.z;
    const auto hit = Physics::SphereCast({start, (lens - start) / length}, lensRadius, length,
                                         MaskOf(defaultLayer, NPCControl::npcLayer), TriggerRule::Ignore);
    if (!hit) return local.z;
    // Positions on the rail are negative, so the larger one is nearer. With the lens at -4 and a
    // hit after 2.5 it moves to -2.5; a hit after 0.1 would give -0.1, which the outer limit turns
    // into -0.2.
    return std::min(std::max(local.z, -hit->distance), PhotoModeBase::nearestZ);
}

}  // namespace

void PhotoModeBase::OnEnable() {
    Listen(UICharacterActions::OnCameraActivated, &PhotoModeBase::PhotoModeActive);
    Listen(Player::OnPhotoModeTakingPhoto, &PhotoModeBase::TakingPhoto);
    Listen(AccountManager::OnTitleSettingsUpdated, &PhotoModeBase::TitleSettingsUpdated);
    Listen(Player::OnPlayerDisconnected, &PhotoModeBase::PlayerDisconnected);
}

void PhotoModeBase::OnStart() {
    if (AccountManager::Find()) TitleSettingsUpdated();
}

// Entering and leaving

void PhotoModeBase::PhotoModeActive() {
    const bool wanted = UICharacterActions::characterActionUIType == CharacterActionUITypes::Camera;
    // Stores the new state and stops if it is the old one, so changes between other actions
    // neither enter nor leave the mode.
    if (std::exchange(active, wanted) == wanted) return;

    if (Player::localPlayer) Player::localPlayer->ControllerDisabled(active, false);
    ModeChanging();
    if (active) return Enter();
    Leave();
}

void PhotoModeBase::PhotoModeInactive() { UICharacterActions::Instance()->ToggleCamera(); }

void PhotoModeBase::Enter() {
    Player& player = *Player::localPlayer.Get();
    cameraRoot->SetActive(true);
    player.PhotoMode(true);
    onPhotoModeActive.Raise();

    const Vector3 place = player.object().Position();
    cameraRoot->SetPosition(place);
    cameraRoot->SetRotation(player.object().Rotation());
    npcColliders.clear();
    for (Collider* collider :
         Physics::OverlapSphere(place, npcReach, MaskOf(NPCControl::npcLayer), TriggerRule::Include))
        npcColliders.emplace_back(collider);

    // The targets start from the rig's present pose, or OnFrame would swing it towards where the
    // last visit ended. The zoom is kept from that visit.
    camera->object().SetLocalRotation({});
    targetCameraRotation = {};
    targetCameraRootRotation = cameraRoot->Rotation();
    targetCameraZoom = camera->object().LocalPosition();

    player.inputController->General().Disable();
    ModeChanged();
    CheckForNPCs();
}

void PhotoModeBase::Leave() {
    cameraRoot->SetActive(false);
    // Leaving can follow a disconnection, so the player is tested before each use.
    if (Player::localPlayer) Player::localPlayer->PhotoMode(false);
    offPhotoModeActive.Raise();
    ModeChanged();
    if (Player::localPlayer) Player::localPlayer->inputController->General().Enable();
}

void PhotoModeBase::PlayerDisconnected(Player& player) {
    if (!player.IsLocalPlayer()) return;

    // The server's call for a photo that was asked for will never come now.
    if (!capture.IsRunning()) takingPhoto = false;
    // Goes through the action bar, whose event then brings PhotoModeActive to Leave, so that the
    // bar and the mode agree.
    if (active) PhotoModeInactive();
}

void PhotoModeBase::CheckForNPCs() {
    const SceneObject& lens = camera->object();
    for (const auto& collider : npcColliders) {
        // The list dates from entering, and an NPC may have gone since.
        if (!collider) continue;
        const Vector3 direction = (collider->object().Position() - lens.Position()).Normalized();
        // Both vectors have length one, so 0.5 is the cosine of 60 degrees: NPCs further than that
        // from the lens's axis are not asked to pose.
        if (Dot(lens.Forward(), direction) <= 0.5F) continue;

        if (const auto* npc = collider->object().FindInParents<NPCDialogueChain>()) {
            Player::localPlayer->NPCStrikeAPose(npc->Record().uniqueID, lens.Position());
        } else {
            Log::Info("Could not get NPCDialogueChain");
        }
    }
}

// The camera

void PhotoModeBase::OnFrame() {
    if (!active) return;
    // The part of the remaining way covered in this frame: 0.04 for a frame of 0.02 seconds, and
    // all of it from half a second up.
    const float share = Clamp01(2 * Time::Delta());
    SceneObject& lens = camera->object();
    lens.SetLocalRotation(Slerp(lens.LocalRotation(), targetCameraRotation, share));
    cameraRoot->SetRotation(Slerp(cameraRoot->Rotation(), targetCameraRootRotation, share));
    Vector3 onTheRail = OnTheRail(Lerp(lens.LocalPosition(), targetCameraZoom, share));
    // Only the position is shortened, not the target, so the camera eases back out once the
    // obstacle is gone.
    if (camSelfie) onTheRail.z = InFrontOfWhatHidesTheAvatar(*lens.Parent(), onTheRail);
    lens.SetLocalPosition(onTheRail);
    // Both values are negative, so the weight rises with distance: -3 over -6 gives 0.5.
    dofPPLong->weight = Clamp01(lens.LocalPosition().z / furthestZ);
}

void PhotoModeBase::Swing(Vector3 axis, float degrees) {
    // Facing away, the camera turns on the spot, and the opposite sign is used.
    if (!camSelfie) return TurnCamera(axis, -degrees);
    targetCameraRootRotation = targetCameraRootRotation * Quaternion::AngleAxis(degrees, axis);
}

void PhotoModeBase::TurnCamera(Vector3 axis, float degrees) {
    targetCameraRotation = targetCameraRotation * Quaternion::AngleAxis(degrees, axis);
}

void PhotoModeBase::Dolly(float metres) {
    // A selfie camera looks towards the avatar, so zooming in raises z, from -2 to -1.9; facing
    // away, the same step gives -2.1. Limiting the target keeps presses beyond the end from piling
    // up.
    targetCameraZoom = OnTheRail(targetCameraZoom + Vector3::forward * (camSelfie ? metres : -metres));
}

// The shutter

void PhotoModeBase::TakeSnapShot() {
    if (takingPhoto) return;
    CheckForNPCs();
    // Set before the request, because TakingPhoto ignores the event unless the flag is up.
    takingPhoto = true;
    Player::localPlayer->TakePhoto();
}

void PhotoModeBase::TakingPhoto(Player& photographer) {
    // The event also names other photographers; only the local player's own requested photo starts
    // a capture, and never a second one beside it.
    if (photographer.IsLocalPlayer() && takingPhoto && !capture.IsRunning()) capture = Run(UploadPNG());
}

}  // namespace qs

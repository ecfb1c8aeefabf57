// The object's life in each of its three roles. The other Player*.cpp files hold one topic each.
#include "player/avatar/Player.h"

#include "engine/core/Application.h"
#include "engine/core/Graph.h"
#include "engine/navigation/PathFollower.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/services/AndroidResolutionScale.h"
#include "foundation/util/Dates.h"
#include "player/avatar/GlobalChat.h"
#include "player/camera/CameraRig.h"
#include "player/camera/Hoverable.h"
#include "player/camera/UISetCursor.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "player/wardrobe/Wardrobe.h"
#include "world/ambience/FadeIn.h"
#include "world/balloons/BalloonPlayer.h"
#include "world/events/EventManager.h"
#include "world/interactables/Interactable.h"
#include "world/items/SetItemActionID.h"
#include "world/sticky_notes/StickyNoteData.h"
#include "world/sticky_notes/StickyNoteManager.h"

namespace qs {
namespace {

// Takes null, so the result of a Find can be passed unchecked.
void Remove(Component* component) {
    if (component) component->DestroyNow();
}

}  // namespace

Player::Player() = default;

Player::~Player() = default;

const std::string& Player::Nickname() const { return userProfile->data->nickname; }

// A UserProfile must be on the object, as it is used unchecked; the rigid body may be absent.
void Player::OnCreate() {
    userProfile = object().Find<UserProfile>();
    rigidbody = object().Find<RigidBody>();
    pathFollower = object().Find<PathFollower>();
    skeletonConnections = object().Find<SkeletonConnections>();
    userProfile->meshRenderer = meshRenderer;
    if (rigidbody) rigidbody->useGravity = false;
}

void Player::OnDisable() {
    if (inputController) inputController->Dispose();
}

void Player::OnDestroy() {
    // While it shows, the cloud is no part of the avatar.
    if (poofCloud) poofCloud->Destroy();
}

// For the server and for the copies of other players, which follow reported poses and must not
// move the avatar themselves.
void Player::RemoveOwnersParts() {
    Remove(object().Find<Graph>());
    Remove(rigidbody);
    Remove(pathFollower);
    for (std::size_t count = deleteNonLocal.size(); count > 1; --count) Remove(deleteNonLocal[count - 1]);
}

void Player::OnStartServer() {
    Log::Info("{}: Client connected. ({}) players connected.", CollegeTimeText(),
              Service<NetworkServer>().PlayerCount());
    Run(CheckVersion(Application::version));
    RemoveOwnersParts();
    playerCollider->SetEnabled(false);
    // The server raises this for each player, and a client for the others; a client's own player
    // is announced by OnLocalPlayerConnected instead.
    OnPlayerConnected.Raise(*this);
    ActiveXP();
    Listen(AccountManager::OnLeaderboardUpdated, &Player::LeaderboardUpdated);
    Listen(AccountManager::OnFactionXPLeaderboardUpdated, &Player::FactionXPLeaderboardUpdated);
    GetLeaderboards();
    // Paired with the decrement in OnStopServer; a way out that skipped that one would leave the
    // count too high.
    ++QSNetworkManager::connectedPlayers.Get();
}

void Player::OnStopServer() {
    Log::Info("{}: Client disconnected. ({}) players connected.", CollegeTimeText(),
              Service<NetworkServer>().PlayerCount());
    --QSNetworkManager::connectedPlayers.Get();
    OnStaffUserEnded.Raise();
    OnPlayerDisconnected.Raise(*this);
    // These two undo the Listen calls of OnStartServer.
    AccountManager::OnLeaderboardUpdated.Leave(*this);
    AccountManager::OnFactionXPLeaderboardUpdated.Leave(*this);
    // Lets go of the thing, so that it is not left tied to an avatar that is gone.
    if (holdingItem) PutDown(*holdingItem);
}

void Player::OnStartClient() {
    globalChat = object().Find<GlobalChat>();
    // Must come before StartAsRemoteCopy, which recolours the ring through this material.
    characterRingMaterial = characterRingMeshRenderer->OwnMaterial();
    // The owner's avatar goes on in OnStartLocalPlayer instead.
    if (!IsLocalPlayer()) StartAsRemoteCopy();
}

void Player::StartAsRemoteCopy() {
    balloonPlayer->SetPlayer(*this);
    RemoveOwnersParts();
    // Changes only the alpha, so another player's ring keeps its hue but looks fainter than one's
    // own.
    characterRingMaterial->SetColour("MainColour",
                                     characterRingMaterial->GetColour("MainColour").WithAlpha(0.2F));
    characterRingMaterial->SetFloat("Poly_A1", 0.01F);
    characterRingMaterial->SetFloat("Poly_A2", 0.1F);
    OnPlayerConnected.Raise(*this);
    ReleasePoof();
    Run(CheckVisibility());

    // Each answer goes to every client, so in a crowd those who hold nothing keep quiet.
    if (localPlayer && !localPlayer->actionIDItems->GetActiveIDs().empty()) localPlayer->UpdateActionIDs();
}

void Player::OnStopClient() {
    if (IsLocalPlayer()) ReleaseInput();
    // The thing in the hand is an object of its own and may outlast the avatar, so its box is made
    // solid again.
    if (shownInHand) shownInHand->object().Get<BoxCollider>().SetTrigger(false);
    if (balloonPlayer) balloonPlayer->object().Destroy();
    OnPlayerDisconnected.Raise(*this);
}

void Player::OnStartLocalPlayer() {
    // Set before the rest, because the steps below raise events, and listeners such as the action
    // bar ignore a profile while there is no local player.
    localPlayer = this;
    if (Camera::Main()) camera = Camera::Main();
    localUserProfile = userProfile;
    if (CameraRig::instance) cameraRoot = CameraRig::instance->object();

    // Physics moves the avatar on its owner's client, so here the rigid body is required.
    rigidbody->kinematic = false;
    // Dividing height and centre alike keeps the foot of the collider where it was: a height of
    // 1.8 around a centre at 0.9 becomes 1.2 around 0.6, and both reach down to 0.
    playerCollider->SetHeight(playerCollider->Height() / 1.5F);
    playerCollider->SetCentre(playerCollider->Centre() / 1.5F);
    StopBeingATarget();
    WireInput();

    // The first Respawn is left to the fade's callback and is not made at once.
    const auto whenClear = [this] {
        Respawn(false);
        AndroidResolutionScale::Instance()->CheckFrameRate();
    };
    FadeIn::Instance()->SetFade(true, Colour::white, {*this, whenClear});
    SendCustomEvent(object(), "OnSetMobile", true);
    Run(UpdateQuestLocation());
    Run(PeriodicallyCheckTasks());

    Listen(AccountManager::OnPlayerProfileReceived, &Player::PlayerProfileReceived);
    Listen(AccountManager::OnAccountSignOut, &Player::PlayerProfileReceived);
    // The profile may have arrived before this avatar existed, in which case no event would come,
    // so the first call is made by hand.
    PlayerProfileReceived();
    AccountManager::Instance()->ActivateDeeplink();
    CmdCheckEventsState();
    Run(CheckFalling());
    Run(HeartBeat());
    // The server refused a pose of ours and keeps the avatar where it last took one: go on from there.
    object().Get<NetworkTransform>().OnPutBack.Join(*this,
                                                    [this](Pose pose) { TransportPlayer(pose.position); });
    OnLocalPlayerConnected.Raise(*this);
    balloonPlayer->SetPlayer(*this);
}

// Otherwise the owner's pointer could hit its own avatar, which offers a hover, a cursor and an
// interaction meant for others.
void Player::StopBeingATarget() {
    playerTrigger->object().SetLayer(ignoreRaysLayer);
    if (auto* target = object().Find<CapsuleCollider>()) target->SetEnabled(false);
    Remove(object().Find<Hoverable>());
    Remove(object().Find<Interactable_Event>());
    Remove(object().FindInChildren<UISetCursor>(Inactive::Include));
}

// Serves the first profile, a later one, a sign-out and a reset alike, so it compares the
// account's state with what this player last had and tells the server of the differences.
void Player::PlayerProfileReceived() {
    // Held for the whole method, so that all the events below speak of one profile even if a
    // listener replaces the account's.
    const Shared<ProfileData> profile = AccountManager::profileData;
    if (AccountManager::staffUser) {
        staffUser = true;
        // Without an email the player counts as staff on this client, but no login is sent.
        if (!profile->email.empty()) CmdStaffLogin(profile->email);
    } else if (std::exchange(staffUser, false)) {
        CmdStaffLogout();
        controllerDisabled = false;
    }

    const std::string& account = AccountManager::backendID;
    // An empty ID means that none has been set yet; this branch is only for a switch from one
    // account to another.
    if (!backendID->empty() && backendID.Get() != account) {
        Log::Info("Changing user: {} > {}", backendID->c_str(), account);
        CmdSetBackendID(account, true);
    }

    OnDirectChatLoaded.Raise(profile->directChats);
    OnItemProgressionLoaded.Raise(profile->itemProgression);
    OnWardrobeUnlocksLoaded.Raise(profile->wardrobeUnlocks);
    OnQuestProgressionLoaded.Raise(profile->questProgression);
    // Comes last, with the whole profile, after the listeners of the single parts have theirs.
    OnProfileDataLoaded.Raise(profile);
}

void Player::ResetProfile() {
    // PlayerProfileReceived reads the account's profile, so the player's own data must be put
    // there first.
    AccountManager::profileData = userProfile->data.Get();
    PlayerProfileReceived();
    QSNetworkManager::singleton->Leave(
        {"Profile reset", "Your profile has been reset. Try again to begin as a new visitor.", "restore"});
}

void Player::UpdateProfileCustomisation(const Shared<ProfileData>& profile) {
    if (RequireClient()) userProfile->UpdateProfileCustomisation(profile);
}

void Player::UpdateWardrobe() {
    Wardrobe::localPlayerWardrobe->UpdateForeignCharacter(userProfile->data, meshRenderer, true, false);
}

Routine Player::HeartBeat() {
    // The first beat is sent after 5 seconds and the next ones 10 seconds apart: at 5, 15, 25 and
    // so on.
    for (co_await Seconds(5);; co_await Seconds(10)) CmdHeartBeat();
}

// Runs on the copies of other players and hides those on a floor above while the local player is
// in a building. It never ends by itself, and its early continues still wait for the next frame.
Routine Player::CheckVisibility() {
    for (;; co_await NextFrame()) {
        if (!localPlayer) continue;
        const float height = object().Position().y;
        // With the local player at height 0.2, a copy at 3.5 is hidden, while one at 1.6 is only
        // 1.4 higher and stays. The test against 1 keeps a copy at ground level in view of a
        // player who stands far below it.
        const bool upstairs =
            localPlayer->inBuilding && height > 1 && height - localPlayer->object().Position().y > 1.5F;
        // Stores the new answer and goes on only if it differs from the old one, so the children
        // are rescaled just when the copy appears or vanishes.
        if (std::exchange(hiding, upstairs) == upstairs) continue;
        for (SceneObject* part : children) {
            // Showing sets a scale of one, so a child with another scale of its own would lose it.
            if (part) part->SetLocalScale(hiding ? Vector3::zero : Vector3::one);
        }
    }
}

}  // namespace qs

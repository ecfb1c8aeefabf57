// Where the local avatar is put: at its start, after a fall, and through the portal.
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/PlayerManager.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Player.h"
#include "world/ambience/AudioManager.h"
#include "world/ambience/FadeIn.h"
#include "world/interactables/DungeonSpawn.h"
#include "world/interactables/Interactable.h"
#include "world/items/InventoryManager.h"

namespace qs {
namespace {

/// On one of its four diagonals.
Vector3 Beside(Vector3 place) {
    const float signX = Random::Int(0, 2) ? 1 : -1;
    const float signZ = Random::Int(0, 2) ? 1 : -1;
    return place + Vector3{signX * Random::Float(1, 1.5F), 0, signZ * Random::Float(1, 1.5F)};
}

/// A kiosk's account is never treated as new, and would begin on the origin.
bool HasEverStood() { return AccountManager::profileData->transformPosRot.position != Vector3::zero; }

/// A car or a plant stays where its driver or carrier vanished, which is where that visitor comes back. Such
/// a visitor is set down beside what the server now has there, rather than on top of it.
Vector3 BesideWhatStandsAt(Vector3 place) {
    constexpr float lookRadius = 1;     // m around the avatar's feet, which the server put 1 m up.
    constexpr float clearance = 0.45F;  // m: the avatar's radius, and some room.
    std::optional<Bounds> taken;
    for (const Collider* collider : Physics::OverlapSphere(place, lookRadius)) {
        if (!collider->object().FindInParents<NetworkedInteractable>()) continue;
        const Bounds bounds = collider->WorldBounds();
        if (!taken) taken = bounds;
        taken->Include(bounds.min);
        taken->Include(bounds.max);
    }
    if (!taken) return place;

    const Vector3 centre = taken->Centre();
    Vector3 away = Vector3{place.x - centre.x, 0, place.z - centre.z};
    away = away.Length() < 0.01F ? Vector3::right : away / away.Length();
    const Vector3 half = taken->Size() / 2 + Vector3::one * clearance;
    float reach = infinity;
    if (std::abs(away.x) > 0.01F) reach = std::min(reach, half.x / std::abs(away.x));
    if (std::abs(away.z) > 0.01F) reach = std::min(reach, half.z / std::abs(away.z));
    const Vector3 beside = centre + away * reach;
    Log::Info("Something stands where the visitor comes back, so it is set down beside it at {}",
              beside.WithY(place.y).ToText());
    return beside.WithY(place.y);
}

}  // namespace

void Player::TransportPlayer(Vector3 destination) {
    pathFollower->SetDestination(destination);
    pathFollower->Teleport(destination);
    OnTransported.Raise(destination);
}

void Player::Respawn(bool forced) { Run(Respawning(forced)); }

Routine Player::Respawning(bool forced) {
    co_await Seconds(0.2F);
    falling = false;
    const EventDetails event = AccountManager::titleSettings()->eventDetails;
    if (event.eventReady && event.eventOverrideSpawnPosition) {
        TransportPlayer(event.spawnOverridePosition + Vector3{Random::Float(-2, 2), 0, Random::Float(-2, 2)});
        Log::Info("Spawning at Event location");
    } else if (AccountManager::newlyCreated || forced || !HasEverStood()) {
        const SceneObject& start = PlayerManager::Instance->startSpawnOverride->object();
        rigidbody->velocity = {};
        object().SetRotation(start.Rotation());
        TransportPlayer(start.Position() + Vector3::up * SpawnOverride::dropHeight);
    } else {
        TransportPlayer(BesideWhatStandsAt(object().Position()));
    }
    ReleasePoof();
    object().SetLocalScale(Vector3::one);

    co_await NextFrame();
    rigidbody->useGravity = true;
    CmdMakeVisible();
    placed = true;
}

Routine Player::CheckFalling() {
    // The fall's fade would replace the arrival's, whose end is what sets the avatar down: one that starts
    // below the campus would stay unseen and held in the air.
    co_await Until([this] { return placed; });
    const Ref<DungeonSpawn> dungeon = DungeonSpawn::Instance();
    for (; dungeon; co_await NextPhysicsStep()) {
        const float height = object().Position().y;
        const float recovery = dungeon->object().Position().y;
        const bool belowCampus = height < -5 && height > recovery + 5;
        if (falling || !(belowCampus || height < recovery - 1)) continue;
        falling = true;
        FadeIn::Instance()->SetFade(false, Colour::black, {*this, &Player::EnterTheDungeon});
    }
}

void Player::EnterTheDungeon() {
    FadeIn::Instance()->SetFade(true, Colour::black);
    rigidbody->velocity = {};
    SwitchEverythingOff();
    InventoryManager::Instance()->UnequipItems();
    TransportPlayer(DungeonSpawn::Instance()->object().Position() +
                    Vector3::up * DungeonSpawn::landingHeight);
    falling = false;
    ReleasePoof();
}

void Player::ReleasePoof() {
    poofRoutine.Stop();
    poofCloud->SetActive(false);
    poofCloud->SetParent(nullptr, Keep::Local);
    poofCloud->SetPosition(object().Position());
    poofCloud->SetLocalScale(Vector3::one);
    poofCloud->SetActive(true);
    poofRoutine = Run(DisablePoof());
}

Routine Player::DisablePoof() {
    co_await Seconds(2);
    poofCloud->SetActive(false);
    poofCloud->SetParent(&object(), Keep::Local);
    poofCloud->SetLocalPosition({});
    poofCloud->SetLocalScale(Vector3::zero);
}

void Player::PortalOutOfHere() {
    if (!portalRoutine.IsRunning()) portalRoutine = Run(PortalTime());
}

Routine Player::PortalTime() {
    controllerDisabled = true;
    portalAnimator->SetTrigger("PortalOut");
    AudioManager::Instance()->PlayOneShot3DAttached(portalAudio, object());
    co_await Until([this] { return portalAnimator->StateName() == "Loop"; });
    co_await Seconds(Random::Float(0.2F, 1.2F));

    // With nobody to visit, the portal leads back to where it opened.
    const NPCDialogueChain* npc = NPCManager::Instance->GetRandomNPC();
    const Vector3 destination = npc ? Beside(npc->object().Position()) : object().Position();
    const Vector3 followerGravity = std::exchange(pathFollower->gravity, {});
    rigidbody->useGravity = false;
    pathFollower->isStopped = true;
    pathFollower->canMove = false;
    co_await PortalScale(0);
    co_await Seconds(0.5F);

    TransportPlayer(destination);
    falling = false;
    co_await Seconds(0.5F);
    co_await PortalScale(1);
    pathFollower->gravity = followerGravity;
    rigidbody->useGravity = true;
    pathFollower->isStopped = false;
    co_await Seconds(0.3F);

    portalAnimator->SetTrigger("PortalIn");
    controllerDisabled = false;
}

Routine Player::PortalScale(float goal) {
    for (float scale = object().LocalScale().x; scale != goal; co_await NextFrame()) {
        scale = Lerp(scale, goal, 5 * Time::Delta());
        if (std::abs(goal - scale) < 0.01F) scale = goal;
        object().SetLocalScale(Vector3::one * scale);
    }
}

}  // namespace qs

/*
 * Runs an NPC's part on the server apart from its wandering: the queue of visits to players, the
 * poses for a camera, and vanishing while its staff member is signed in. OnStartServer joins the
 * events that drive this and starts Wander, which then runs beside VisitPlayers and Posing. The
 * routines keep out of each other's way through stalkingPlayer, strikingAPose and the agent's
 * canMove. Visits glide by the same GroundBelow, BeginGlide and GlideStep as the wandering ghost.
 */
#include "npc/behaviour/NPCControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathFollower.h"
#include "engine/net/Network.h"
#include "foundation/profile/UserProfile.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/registry/NPCProfile.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/SkeletonConnections.h"

namespace qs {

namespace {

constexpr float poseSeconds = 5;
constexpr int poseCount = 5;
constexpr float visitSeconds = 3;

}  // namespace

void NPCControl::OnCreate() {
    nPCDialogueChain = object().Get<NPCDialogueChain>();
    nPCProfile = object().Get<NPCProfile>();
    skeletonConnections = object().Find<SkeletonConnections>();
    agent = object().Get<PathFollower>();
}

void NPCControl::OnStartServer() {
    Listen(nPCDialogueChain->OnUserOnlineStarted, &NPCControl::UserOnlineStarted);
    Listen(nPCDialogueChain->OnUserOnlineCanceled, &NPCControl::UserOnlineCanceled);
    Listen(Player::OnPlayerDisconnected, [this](Player& player) { DequeueTravelToPlayer(&player); });

    const std::string& id = nPCDialogueChain->Record().npcID;
    ghostPhasing = id == "sagewick";
    freeRoam = ghostPhasing || id == "duckmarlow";
    if (ghostPhasing) shouldWander = true;

    // The ghost's position is set directly by GlideStep, so its path follower stays off and only
    // lends its maxSpeed.
    agent->SetEnabled(shouldWander && !ghostPhasing);
    agent->radius = 1;
    Run(Wander());
}

// One VisitPlayers routine serves the whole queue. It is started for the first entry, and not
// while one still runs, or two routines would move the same object.
void NPCControl::QueueTravelToPlayer(Player& player) {
    if (!RequireServer()) return;
    if (std::ranges::count(playersQueuedToVisit, &player, &Ref<Player>::Get) > 0) return;

    playersQueuedToVisit.emplace_back(player);
    Log::Info("Queueing travel to player {}", player.userProfile->data->nickname.c_str());
    if (playersQueuedToVisit.size() == 1 && !stalkingPlayer) Run(VisitPlayers());
}

// Clearing currentPlayer ends the loop in GlideToPlayer at its next check. Null is a valid
// argument: it sweeps out the entries whose player no longer exists.
void NPCControl::DequeueTravelToPlayer(Player* player) {
    if (currentPlayer == player) currentPlayer = nullptr;
    std::erase_if(playersQueuedToVisit, [&](const Ref<Player>& queued) {
        const bool leaves = !queued || queued == player;
        if (leaves) Log::Info("Dequeueing travel to player");
        return leaves;
    });
}

// For an NPC that is not the ghost this loop only waits, frame by frame, until its visitors are
// dequeued; stalkingPlayer meanwhile keeps Wander from setting out again.
Routine NPCControl::VisitPlayers() {
    stalkingPlayer = true;
    currentPlayer = nullptr;
    while (stalkingPlayer && !playersQueuedToVisit.empty()) {
        if (!currentPlayer) currentPlayer = playersQueuedToVisit.front();
        if (!currentPlayer) {
            DequeueTravelToPlayer(nullptr);
        } else if (ghostPhasing) {
            const auto ground = GroundBelow(currentPlayer->object().Position() + Vector3::up, 5);
            if (ground) co_await GlideToPlayer(*ground);
        }
        co_await NextFrame();
    }
    stalkingPlayer = false;
}

/// Ends after the visit, or early when the player has walked off.
Routine NPCControl::GlideToPlayer(Vector3 ground) {
    Log::Info("Ghosting to player: {0}", ground.ToText());
    Glide glide = BeginGlide(ground);
    while (currentPlayer && SqrDistance(object().Position(), ground) > 1) {
        const Vector3 player = currentPlayer->object().Position();
        const bool isBesidePlayer = SqrDistance(object().Position(), player) < 0.01F;
        // The distances are squared: a player more than 2 units from the chosen spot, or less than
        // 0.1 from the ghost, ends the flight. The player stays queued, so VisitPlayers starts a
        // new flight to the ground now below.
        if (SqrDistance(ground, player) > 4 || isBesidePlayer) {
            Log::Info("Player moved. Recalculating.");
            co_return;
        }
        GlideStep(glide, object().Position() + object().Forward(), player, 0.1F);
        co_await NextFrame();
    }
    co_await Seconds(visitSeconds);
    DequeueTravelToPlayer(currentPlayer);
}

// A request during a pose only refills the time that Posing counts down: one made after 3 seconds
// gives a pose of 8 in all. The first request's pose and camera position stay.
void NPCControl::StrikeAPose(Vector3 cameraPosition) {
    poseTime = poseSeconds;
    if (strikingAPose) return;

    Log::Info("{} striking a pose!", object().name);
    strikingAPose = true;
    RpcUpdateAnimatorInt("PoseID", Random::Int(0, poseCount));
    RpcUpdateAnimatorBool("StrikeAPose", true);
    Run(Posing(cameraPosition));
}

Routine NPCControl::Posing(Vector3 cameraPosition) {
    // Setting canMove to false also ends a WalkTo in progress. It is given back only if it was
    // taken here, so an agent that had already been halted stays halted.
    const bool holdsAgent = agent->IsEnabled() && agent->canMove;
    if (holdsAgent) agent->canMove = false;

    for (; poseTime > 0; poseTime -= Time::Delta()) {
        const Vector3 position = object().Position();
        const Vector3 lookPoint =
            Lerp(position + object().Forward() * 0.5F, cameraPosition, 3 * Time::Delta());
        const Quaternion turned = Quaternion::Yaw(YawOf(lookPoint - position));
        if (turned.IsFinite()) object().SetRotation(turned);  // The camera's position is a client's word.
        co_await NextFrame();
    }

    if (holdsAgent && agent->IsEnabled()) agent->canMove = true;
    strikingAPose = false;
    RpcUpdateAnimatorBool("StrikeAPose", false);
}

void NPCControl::UserOnlineStarted() {
    if (!RequireServer()) return;
    // The synced flag is for clients that join later and read it in OnStartClient; the remote call
    // tells those already connected.
    userOnline = true;
    SetUserOnline(true);
    RpcUserOnlineStarted();
}

void NPCControl::UserOnlineCanceled() {
    if (!RequireServer()) return;
    userOnline = false;
    SetUserOnline(false);
    RpcUserOnlineCanceled();
}

void NPCControl::SetUserOnline(bool online) {
    // Scaled to zero, the NPC is out of sight while its object stays active.
    object().SetLocalScale(online ? Vector3::zero : Vector3::one);
    if (!skeletonConnections) return;

    const SkeletonConnections& rig = *skeletonConnections;
    for (const auto& piece : {rig.hairGO, rig.hatGO, rig.facialAccessoriesGO, rig.beardGO, rig.stacheGO}) {
        if (piece) piece->SetActive(!online);
    }
}

}  // namespace qs

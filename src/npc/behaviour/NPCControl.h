#pragma once

#include "engine/core/Shapes.h"
#include "engine/net/NetworkComponent.h"
#include "engine/net/RemoteCall.h"
#include "engine/net/Synced.h"
#include "npc/behaviour/NPCFloorVisiblity.h"

namespace qs {

class Animator;
class LodGroup;
class NPCDialogueChain;
class NPCProfile;
class PathFollower;
class Player;
class SkeletonConnections;

/// Moves an NPC on the server: wandering, visits, poses, and vanishing for its staff member. On a client it
/// animates the NPC from the movement that it sees.
class NPCControl : public NetworkComponent, public FloorHiding {
public:
    /// Give each NPC one collider on it: a second one nearby cuts its rest short.
    static constexpr int npcLayer = 23;

    Synced<bool> shouldWander{*this, true};
    Synced<Vector3> agentNextPosition{*this};  ///< The corner that it is walking to, or where it stands.
    Synced<float> desiredVelocityNorm{*this};  ///< A share of its top speed.
    Synced<bool> userOnline{*this};            ///< Its staff member is signed in.

    // Set by the template. What is only seen is missing on a dedicated server.
    Ref<Animator> _anim;
    Ref<LodGroup> LODGroup;
    LayerMask walkableMask = MaskOf(defaultLayer);
    float minMaxRange = 2.5F;  ///< How far along x and z it picks its targets.
    Bounds roamingBounds;      ///< Of an NPC that roams freely.
    float withinCharacterHeightLow = 0.5F;
    float withinCharacterHeightHigh = 0.8F;

    bool strikingAPose = false;
    bool stalkingPlayer = false;  ///< It is busy with its visits.
    std::vector<Ref<Player>> playersQueuedToVisit;

    // On the server
    /// Only the ghost comes; any other NPC stands and waits.
    void QueueTravelToPlayer(Player& player);
    void DequeueTravelToPlayer(Player* player);
    /// Poses towards the camera until five seconds after the latest request.
    void StrikeAPose(Vector3 cameraPosition);
    void UserOnlineStarted();
    void UserOnlineCanceled();

    /// Hides or shows the NPC on this peer.
    void SetUserOnline(bool online);

    // On a client
    /// Makes the pieces that it has just been dressed in cheaper to draw.
    void NPCLoaded();
    void SampleMap();

    QS_RPC(RpcUpdateAnimatorBool, const MaybeText& key, bool value);
    QS_RPC(RpcUpdateAnimatorInt, const MaybeText& key, int value);
    QS_RPC(RpcUserOnlineStarted);
    QS_RPC(RpcUserOnlineCanceled);

private:
    /// One flight of the ghost.
    struct Glide {
        Vector3 goal;
        Vector3 facing;
        float targetHeight = 0;
        Vector3 velocity;
        float probeHeight = 1;
    };

    // NPCControl.cpp
    void OnCreate() override;
    void OnStartServer() override;
    Routine VisitPlayers();
    Routine GlideToPlayer(Vector3 ground);
    Routine Posing(Vector3 cameraPosition);

    // NPCControlWander.cpp
    Routine Wander();
    Routine AwaitSlot();
    Vector3 PickRoamingTarget() const;
    Vector3 PickTargetAround(Vector3 centre) const;
    Routine WalkTo(Vector3 destination);
    Routine TurnBackTo(Vector3 waypoint);
    Routine GlideTo(Vector3 ground);
    Routine Rest(float seconds);
    std::optional<Vector3> GroundBelow(Vector3 point, float depth) const;
    Glide BeginGlide(Vector3 goal) const;
    void GlideStep(Glide& glide, Vector3 probeFrom, Vector3 towards, float smoothTime);
    void TurnTowards(Vector3 direction, float sharpness);

    // NPCControlClient.cpp
    void OnStartClient() override;
    void OnPhysicsStep() override;
    void CheckOwnFloor();
    void AnimateWalk();
    Routine IdleGestures();
    bool HasFigure() const;

    Ref<NPCDialogueChain> nPCDialogueChain;
    Ref<NPCProfile> nPCProfile;
    Ref<SkeletonConnections> skeletonConnections;
    Ref<PathFollower> agent;  ///< On the server.

    bool ghostPhasing = false;  ///< It glides through walls.
    bool freeRoam = false;      ///< Its targets lie around where it is, not where it began.
    float poseTime = 5;
    Ref<Player> currentPlayer;

    Vector3 previousPosition;
    float smoothedMotion = 0;  ///< Metres forward in one physics step.
    float previousSpeed = 0;
};

}  // namespace qs

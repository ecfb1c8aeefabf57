#pragma once

#include <limits>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Event.h"
#include "engine/net/NetworkComponent.h"
#include "engine/net/RemoteCall.h"
#include "engine/net/Synced.h"
#include "engine/physics/TriggerListener.h"
#include "player/avatar/GlobalChat.h"

namespace qs {

class Animator;
class BalloonPlayer;
class Camera;
class CapsuleCollider;
class Emotions;
class GlobalChat;
class Hoverable;
class IInteractable;
class InputController;
class Interactable_Vehicle;
class Material;
class MeshRenderer;
class ParticleSystem;
class PathFollower;
class RigidBody;
class SetItemActionID;
class SkeletonConnections;
class SkinnedMeshRenderer;
class StickyNote;
class UserProfile;
struct BoolTime;
struct DirectChat;
struct FactionXPLeaderboard;
struct InputContext;
struct ItemProgression;
struct Leaderboard;
struct ProfileData;
struct QuestProgression;
struct StickyNoteData;
struct StickyNoteQuotes;
struct TitleData;
struct TitleSettings;
struct WardrobeItem;
struct WardrobeUnlocks;

namespace Corbel::Items {
class ItemContainer;
}
using Corbel::Items::ItemContainer;

/// The networked avatar of one user: on the server, on its owner's client, and as a remote copy on every
/// other. It is also the one door through which a client's screens reach the server and the other players.
class Player final : public NetworkComponent, public TriggerListener {
public:
    enum class TriggerActionType : std::int32_t { Enable, Disable, Toggle };

    // The held-item actions that have a fixed meaning.
    static constexpr int allActions = -1;
    static constexpr int skateboardAction = 6;
    static constexpr int carryAction = 10;
    static constexpr int driveAction = 13;
    static constexpr int hatThrowEmote = 9;
    /// Squared metres: nearer than this, a click uses a thing at once; further, the avatar first walks up.
    static constexpr float handsReachSqr = 2;
    /// Metres. The server moves an avatar to each pose that its owner reports, twenty times a second and not
    /// reliably, so a command can arrive from a little further on: a dash (14 m/s) covers 3 m in four
    /// reports.
    static constexpr float reachSlack = 3;

    Player();
    ~Player() override;

    static inline PeerLocal<Ref<Player>> localPlayer;
    static inline PeerLocal<Ref<UserProfile>> localUserProfile;
    static inline PeerLocal<Ref<Camera>> camera;

    // The local player's input
    static inline PeerLocal<bool> orbiting;
    static inline PeerLocal<Vector2> moveVector;     ///< As read, also while movement is refused.
    static inline PeerLocal<Vector2> mousePosition;  ///< Pixels.
    static inline PeerLocal<Vector2> lookVector;     ///< Zero unless orbiting.
    static inline PeerLocal<bool> gamepadMouseActive;
    static inline PeerLocal<bool> gamepadAxis;  ///< The orbit comes from a stick or the steering keys.
    static inline PeerLocal<bool> cursorVisibilityOverride;
    static inline PeerLocal<bool> driving;

    // The profile's hand-over raises these five in this order, and may do so any number of times.
    static inline StaticEvent<const std::vector<Shared<DirectChat>>&> OnDirectChatLoaded;
    static inline StaticEvent<const Shared<ItemProgression>&> OnItemProgressionLoaded;
    static inline StaticEvent<const Shared<WardrobeUnlocks>&> OnWardrobeUnlocksLoaded;
    static inline StaticEvent<const Shared<QuestProgression>&> OnQuestProgressionLoaded;
    static inline StaticEvent<const Shared<ProfileData>&> OnProfileDataLoaded;

    static inline StaticEvent<Player&> OnLocalPlayerConnected;
    /// On the server, and for remote copies.
    static inline StaticEvent<Player&> OnPlayerConnected;
    /// For every copy, the owner's too.
    static inline StaticEvent<Player&> OnPlayerDisconnected;
    static inline StaticEvent<float> OnStreamTimeChanged;
    /// With whether the marker is shown.
    static inline StaticEvent<Vector3, bool> OnSetDestination;
    static inline StaticEvent<> OnStopDestination;
    static inline StaticEvent<bool> OnOrbitBegin;
    static inline StaticEvent<> OnOrbitEnd;
    static inline StaticEvent<Player&> OnPhotoModeTakingPhoto;
    static inline StaticEvent<Player&, const std::string&> OnDirectMessageReceived;
    static inline StaticEvent<Player&> OnDirectMessageRequestReceived;
    static inline StaticEvent<const std::string&, const Shared<Leaderboard>&> OnLeaderboardUpdated;
    static inline StaticEvent<const Shared<FactionXPLeaderboard>&> OnFactionXPLeaderboardUpdated;
    static inline StaticEvent<Vector3> OnTransported;
    static inline StaticEvent<Player&, Interactable_Vehicle&> OnPlayerEnteredVehicle;
    static inline StaticEvent<Player&, Interactable_Vehicle&> OnPlayerExitedVehicle;
    static inline StaticEvent<bool> playerInLeaves;

    /// These two are raised on remote copies only.
    Event<Player&> OnPhotoModeActive;
    Event<Player&> OnPhotoModeInactive;
    Event<> OnStaffUserEnded;
    /// The record is absent when the server does not know the note.
    Event<const Shared<StickyNoteData>&> OnStickyNoteDataRecieved;
    Event<> OnPopOtherPlayersBalloon;

    Synced<bool> balloonDeflated{*this, true};
    Synced<MaybeText> backendID{*this};

    // Set by the template. What is only seen or heard is missing on a dedicated server.
    Ref<Emotions> emotions;
    Ref<SkinnedMeshRenderer> meshRenderer;
    Ref<Animator> animator;
    Ref<Animator> portalAnimator;
    AudioEventReference portalAudio;
    Ref<SceneObject> characterRing;
    Ref<MeshRenderer> characterRingMeshRenderer;
    Ref<SceneObject> poofCloud;
    Ref<ParticleSystem> poofLeaves;
    Ref<ParticleSystem> dust;
    Ref<ParticleSystem> dustCloud;
    Ref<SetItemActionID> actionIDItems;
    Ref<BalloonPlayer> balloonPlayer;
    Ref<CapsuleCollider> playerCollider;
    Ref<CapsuleCollider> playerTrigger;
    LayerMask groundMask = 0;     ///< Where a click sends the avatar.
    LayerMask rayMask = 0;        ///< What the pointer can target.
    LayerMask leavesMask = 0;     ///< Leaves volumes, which carry the tag "FloorTrigger".
    LayerMask placementMask = 0;  ///< What a carried item is put down on.
    int heldEntries = 0;          ///< Of `actionIDItems`, which the server does not build.
    ItemContainer* skateboardItem = nullptr;
    ItemContainer* balloonItem = nullptr;
    WardrobeItem* skateboardHelmet = nullptr;
    WardrobeItem* spaceHelmet = nullptr;
    std::vector<Ref<SceneObject>> children;  ///< Scaled to zero to hide the avatar.
    /// Only the owner's copy keeps these; every copy keeps the first.
    std::vector<Ref<Component>> deleteNonLocal;

    // Found on its own object, or when it starts
    std::unique_ptr<InputController> inputController;  ///< The owner's copy only.
    Ref<UserProfile> userProfile;
    Ref<GlobalChat> globalChat;
    Ref<SkeletonConnections> skeletonConnections;
    Ref<RigidBody> rigidbody;  ///< Only the owner's copy keeps these two.
    Ref<PathFollower> pathFollower;
    Ref<SceneObject> cameraRoot;
    std::shared_ptr<Material> characterRingMaterial;

    float zoom = 0;  ///< The wheel's last turn, until the camera has taken it.
    bool isGrounded = false;
    bool inBuilding = false;
    bool hiding = false;  ///< A remote copy on a floor that the local player cannot see.
    bool controllerDisabled = false;
    bool onScreenControlInput = false;  ///< A finger holds one of the touch controls.
    bool inPhotoMode = false;
    bool inChat = false;
    bool staffUser = false;  ///< The server has been told of a staff login.
    bool falling = false;
    bool placed = false;  ///< The first respawn has set the avatar down, visible and under gravity.
    bool bailing = false;
    bool dashing = false;
    bool isHolding = false;
    Ref<NetworkIdentity> holdingItem;   ///< On the owner's client and the server.
    Ref<Interactable_Vehicle> vehicle;  ///< Likewise.
    Ref<Hoverable> currentHoverable;
    Ref<IInteractable> interactable;        ///< What a click would use.
    std::vector<Ref<SceneObject>> targets;  ///< Of the direction ring.
    Ref<SceneObject> currentTarget;

    // Profile and services
    void PlayerProfileReceived();
    void ResetProfile();
    void UpdateProfileCustomisation(const Shared<ProfileData>& profile);
    void UpdateWardrobe();
    void GetStreamTime() { CmdGetStreamTime(); }
    void ActiveXP();
    void GetLeaderboards();
    void LeaderboardUpdated(const std::string& key, const Shared<Leaderboard>& board);
    void FactionXPLeaderboardUpdated(const Shared<FactionXPLeaderboard>& board);

    // Reach, in PlayerReach.cpp
    /// On the server: whether this player, where it last reported itself, is within `reach` metres of the
    /// point, give or take what it may have moved since. A refusal is logged, naming `what`.
    bool Reaches(Vector3 point, float reach, std::string_view what) const;
    /// Within the reach at which its client lets it use the thing.
    bool Reaches(IInteractable& thing) const;
    /// Whether it has stood within `reach` metres of the point, with the same slack, at some time in the last
    /// `seconds` (up to three minutes) of game time.
    bool HasBeenNear(Vector3 point, float reach, double seconds, std::string_view what) const;

    // Placement
    void Respawn(bool forced);
    void PortalOutOfHere();
    /// The one way to teleport the local avatar.
    void TransportPlayer(Vector3 destination);
    void EnterTheDungeon();
    void ReleasePoof();

    // Control
    /// The lock belongs to whoever set it last; locks do not nest.
    void ControllerDisabled(bool disabled, bool clearVelocity);
    void InChat(bool typing, bool onlyDisableInput);
    void InChatToggle() { InChat(!inChat, true); }
    void SetDestination(Vector3 destination, bool showMarker);
    void OnJump();
    /// Whether the pointer is over a screen element; asked at most once a frame.
    static bool HitUI();
    static bool OnScreen();
    /// Dialogues report their opening and closing; a gamepad has no pointer to hand them.
    void ActivateMouseForGamepad() {}
    void DeactivateMouseForGamepad() {}

    // For the movement graph
    void SetIsGrounded(bool grounded);
    void Bail();
    Routine Dashing(float dashTime, float dashForce);

    // Held items and vehicles
    /// Toggles an inventory item.
    void TriggerAction(ItemContainer& item, bool disablePrevious = true, bool skipTrigger = false);
    /// Asking for the action that is already current switches it off.
    void TriggerAction(int actionID, bool disablePrevious = true, bool skipTrigger = false,
                       TriggerActionType type = TriggerActionType::Toggle);
    void UpdateActionIDs();
    void ActivateSkateboard();
    void DeactivateSkateboard();
    void ActivateShoe();
    void DeactivateShoe();
    void EnterVehicle(NetworkIdentity& seat);
    void ExitVehicle();

    // Chat and photos
    void SendChatMessage(const std::string& message);
    void OpenCloseChat(bool open);
    /// The own typing dots on or off on every client, leaving the keys where they are.
    void ShowTyping(bool open);
    void SendDirectChatRequest(Player& receiver);
    void SendDirectChat(Player& receiver, const std::string& message);
    void NewDirectChat(const Shared<DirectChat>& chat);
    void ReceiveDirectChatRequest(Player& sender);
    void ReceiveDirectChat(Player& sender, const std::string& message);
    void PhotoMode(bool active);
    void TakePhoto() { CmdTakePhoto(); }
    void NPCStrikeAPose(int uniqueID, Vector3 cameraPosition) { CmdNPCStrikeAPose(uniqueID, cameraPosition); }
    void ThrowHat();

    // The world
    void QueueUpForNPCVisit(const std::string& npcID) { CmdQueueUpForNPCVisit(npcID); }
    void TogglePickupItem(NetworkIdentity& item);
    void PickupItem(NetworkIdentity& item);
    void DropItem(NetworkIdentity* item);
    void ClaimCoffee(NetworkIdentity& coffee);
    void BalloonPopped(Player& popper);
    void PointForBalloonPopped();
    void BalloonInflated();
    void BalloonDeflated();
    void ActivatePopper(bool active);
    void SetStickyNote(Pose pose, const StickyNoteQuotes& quotes);
    void GetStickyNoteInformation(StickyNote& note);
    /// Adds a target for the ring's arrow; `trackTarget` also shows it with the quest camera.
    void EnableQuestLocation(SceneObject* target, bool trackTarget);
    void DisableQuestLocation(SceneObject* target);

    // What a client may send of each command. The rates are several times what play sends; a stalled line
    // delivers a burst. Bytes are of the arguments as written: four a character of text at most.
    static constexpr std::size_t smallBytes = 32;      ///< A few numbers and references.
    static constexpr std::size_t nameBytes = 1 << 10;  ///< An account's ID, an e-mail address, an NPC's ID.
    static constexpr std::size_t lineBytes = 4 * GlobalChat::longestLine + 8;
    static constexpr std::size_t noteBytes = 4 << 10;
    static constexpr std::size_t titleBytes = 1 << 20;  ///< Staff only.
    /// More than the avatar has held entries; each client repeats its list at every arrival, so a crowd
    /// that comes at once brings a burst.
    static constexpr std::size_t actionListBytes = 256;

    QS_COMMAND(CmdHeartBeat, CallLimit(0, 1, 10));
    QS_COMMAND(CmdSetBackendID, CallLimit(nameBytes, 1, 10), const MaybeText& id, bool userChanged);
    QS_COMMAND(CmdMakeVisible, CallLimit(0, 2, 20));
    QS_COMMAND(CmdSendChatMessage, CallLimit(lineBytes, 1, 15), const MaybeText& message);
    QS_COMMAND(CmdOpenCloseChat, CallLimit(smallBytes, 2, 30), bool open);
    QS_COMMAND(CmdSendDirectChatRequest, CallLimit(smallBytes, 1, 10), Player* receiver);
    QS_COMMAND(CmdSendDirectChat, CallLimit(lineBytes + smallBytes, 1, 15), Player* receiver,
               const MaybeText& message);
    QS_COMMAND(CmdGetDayNightTime, CallLimit(0, 1, 10));
    QS_COMMAND(CmdNPCStrikeAPose, CallLimit(smallBytes, 20, 200), int uniqueID, Vector3 cameraPosition);
    QS_COMMAND(CmdPhotoMode, CallLimit(smallBytes, 1, 20), bool active);
    QS_COMMAND(CmdTakePhoto, CallLimit(0, 1, 20));
    QS_COMMAND(CmdGetStreamTime, CallLimit(0, 1, 10));
    QS_COMMAND(CmdThrowHat, CallLimit(0, 1, 10));
    QS_COMMAND(CmdStaffLogin, CallLimit(nameBytes, 1, 10), const MaybeText& email);
    QS_COMMAND(CmdStaffLogout, CallLimit(0, 1, 10));
    QS_COMMAND(CmdRefreshTitleDataSettings, CallLimit(titleBytes, 1, 10),
               const Shared<TitleSettings>& settings);
    QS_COMMAND(CmdRefreshTitleDataData, CallLimit(titleBytes, 1, 10), const Shared<TitleData>& data);
    QS_COMMAND(CmdCheckEventsState, CallLimit(0, 1, 10));
    QS_COMMAND(CmdUpdateActionIDs, CallLimit(actionListBytes, 50, 1000), const std::vector<int>& indexes);
    QS_COMMAND(CmdTriggerAction, CallLimit(smallBytes, 5, 50), int actionID, bool disablePrevious,
               bool skipTrigger, TriggerActionType type);
    QS_COMMAND(CmdTriggerSkateboard, CallLimit(smallBytes, 2, 30), bool enabled);
    QS_COMMAND(CmdPickupItem, CallLimit(smallBytes, 5, 50), NetworkIdentity* item);
    QS_COMMAND(CmdDropItem, CallLimit(smallBytes, 5, 50), NetworkIdentity* item);
    QS_COMMAND(CmdClaimCoffee, CallLimit(smallBytes, 5, 50), NetworkIdentity* coffee);
    QS_COMMAND(CmdEnterVehicle, CallLimit(smallBytes, 5, 50), NetworkIdentity* seat);
    QS_COMMAND(CmdExitVehicle, CallLimit(smallBytes, 5, 50), NetworkIdentity* seat);
    QS_COMMAND(CmdQueueUpForNPCVisit, CallLimit(nameBytes, 2, 20), const MaybeText& npcID);
    QS_COMMAND(CmdBalloonPopped, CallLimit(smallBytes, 5, 50), Player* popper);
    QS_COMMAND(CmdActivatePopper, CallLimit(smallBytes, 5, 50), bool active);
    QS_COMMAND(CmdSetStickyNote, CallLimit(noteBytes, 1, 10), Pose pose, const StickyNoteQuotes& quotes);
    QS_COMMAND(CmdGetStickyNoteInformation, CallLimit(smallBytes, 10, 100), StickyNote* note);

    QS_RPC(RpcSetBackendID, const MaybeText& id, bool userChanged);
    QS_RPC(RpcMakeVisible);
    QS_RPC(RpcSendChatMessage, const MaybeText& message);
    QS_RPC(RpcOpenCloseChat, bool open);
    QS_RPC(RpcPhotoMode, bool active);
    QS_RPC(RpcTakePhoto);
    QS_RPC(RpcThrowhat);
    QS_RPC(RpcRefreshTitleDataSettings, const Shared<TitleSettings>& settings);
    QS_RPC(RpcRefreshTitleDataData, const Shared<TitleData>& data);
    QS_RPC(RpcUpdateActionIDs, const std::vector<int>& indexes);
    QS_RPC(RpcTriggerAction, int actionID, bool disablePrevious, bool skipTrigger, TriggerActionType type);
    QS_RPC(RpcTriggerSkateboard, bool enabled);
    QS_RPC(RpcPickupItem, NetworkIdentity* item);
    QS_RPC(RpcDropItem);
    QS_RPC(RpcActivatePopper, bool active);

    QS_TARGET(TargetCheckVersion, const MaybeText& serverVersion);
    QS_TARGET(TargetReceiveDirectChatRequest, Player* sender);
    QS_TARGET(TargetReceiveDirectChat, Player* sender, const MaybeText& message);
    QS_TARGET(TargetSetDayNightTime, float normalizedTime);
    QS_TARGET(TargetGetStreamTime, float seconds);
    QS_TARGET(TargetCheckEventsState, bool eventStarted, const BoolTime& liveStream);
    QS_TARGET(TargetEnterVehicle, NetworkIdentity* seat);
    QS_TARGET(TargetExitVehicle, NetworkIdentity* seat);
    QS_TARGET(TargetLeaderboardUpdated, const MaybeText& key, const Shared<Leaderboard>& board);
    QS_TARGET(TargetFactionLeaderboardUpdated, const Shared<FactionXPLeaderboard>& board);
    QS_TARGET(TargetNotifyPlayerPoppedBalloon);
    QS_TARGET(TargetGetStickyNoteInformation, const Shared<StickyNoteData>& data);

private:
    // Player.cpp
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override;
    void OnStopClient() override;
    void OnStartLocalPlayer() override;
    void StartAsRemoteCopy();
    void RemoveOwnersParts();
    void StopBeingATarget();
    Routine HeartBeat();
    Routine CheckVisibility();
    const std::string& Nickname() const;

    // PlayerServices.cpp
    Routine CheckVersion(std::string serverVersion);
    Routine ActiveXPStream();
    Routine GetLeaderboardsDelayed();
    bool IsProvedStaff(const char* request) const;

    // PlayerPlacement.cpp
    Routine CheckFalling();
    Routine Respawning(bool forced);
    Routine DisablePoof();
    Routine PortalTime();
    Routine PortalScale(float goal);

    // PlayerInput.cpp
    void WireInput();
    void ReleaseInput();
    void OnFrame() override;
    void OnLateFrame() override;
    void OnMoveAxis(Vector2 value);
    void OnLook(Vector2 value);
    void OnLookAxisStarted();
    void OnLookAxisEnded();
    void OnOrbitStarted();
    void OnOrbitEnded();
    Routine InputOrbitPerformed();
    Routine InChatCurrently(bool onlyDisableInput);

    // PlayerTargeting.cpp
    void OnPhysicsStep() override;
    void CheckPointAndClickInteraction();
    void ChooseInteractable(Collider& hit);
    void ChooseHoverable(Collider& hit);
    void EndHover();
    void OnInteract();
    Routine MoveThenInteract(Ref<IInteractable> target);

    // PlayerSurroundings.cpp
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void CheckLeaves();
    void SetInLeaves(bool inside);
    Routine PeriodicallyCheckTasks();
    Routine UpdateQuestLocation();

    // PlayerActions.cpp and PlayerVehicle.cpp
    void SwitchAction(int actionID, bool disablePrevious, bool skipTrigger, TriggerActionType effect);
    void SwitchEverythingOff() { TriggerAction(allActions, true, false, TriggerActionType::Disable); }
    Routine CheckVehiclePosition();
    void VehicleMovement();

    // PlayerCarrying.cpp and PlayerSocial.cpp
    Routine ItemFollowPlayer();
    void EndCarrying();
    void PutDown(NetworkIdentity& item);
    void PlayHatThrow();

    enum class UiTest { NotYet, Missed, Hit };
    static inline PeerLocal<UiTest> lastHitUI;

    int focusWait = 2;  ///< Frames in which a press is ignored: the one that brought the focus back.
    int bushEnterCount = 0;
    bool mousePositionUpdated = false;
    bool resetTargetInteractable = false;
    Ref<NetworkIdentity> shownInHand;   ///< On every client: what this copy is seen to carry.
    std::vector<int> relayedActionIDs;  ///< On the server: the last list passed on,
    long arrivalsTold = 0;              ///< and how many clients had arrived by then.
    double listToldAllAt = -1e9;        ///< Game time at which a change of it last went to everyone.
    // On the server: the balloon has been put out and not popped since, and the last pop of it that counted
    // was at this game time; the popper is on, as its owner last said, or else has been off since this game
    // time.
    bool balloonOut = false;
    double balloonCountedAt = -std::numeric_limits<double>::infinity();
    bool popperOn = false;
    double popperOffAt = -std::numeric_limits<double>::infinity();
    RoutineHandle interactRoutine;
    RoutineHandle vehiclePositionRoutine;
    RoutineHandle poofRoutine;
    RoutineHandle portalRoutine;
};

}  // namespace qs

/*
 * Assembles the networked avatar from its components. RegisterPlayerTemplate sets the rules for
 * the two avatar layers and hands BuildPlayer to the network as the template's builder.
 * BuildPlayer first adds what a dedicated server needs as well, then returns there; elsewhere it
 * goes on to the figure, movement, pointer target and effects. The steps share the Player
 * component and fill in its references as they go, so their order matters: AddLocomotion uses the
 * trigger that AddColliders made, and AddAppearance needs the finished figure.
 */
#include "campus/player/PlayerTemplate.h"

#include "campus/figure/Dressers.h"
#include "campus/player/AvatarAnimation.h"
#include "campus/player/AvatarEffects.h"
#include "campus/player/AvatarLayers.h"
#include "campus/player/MovementGraph.h"
#include "campus/screens/Screens.h"
#include "campus/world/WorldScene.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/PathFollower.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/UserProfile.h"
#include "player/actions/Emotions.h"
#include "player/avatar/AvatarPoseLimit.h"
#include "player/avatar/GlobalChat.h"
#include "player/camera/Hoverable.h"
#include "player/effects/DashTrails.h"
#include "player/effects/Level_Up_XP_Controller.h"
#include "player/effects/PlayerFootStepAudio.h"
#include "world/interactables/Interactable.h"
#include "world/items/ItemCatalogue.h"

namespace qs {
namespace {

void AddColliders(Player& player) {
    // The owner's copy shortens its body by a third, to the height of the figure.
    SceneObject& root = player.object();
    // The centre lies at half the height, so the capsule reaches from 0 to 1.65 above the avatar's
    // origin.
    player.playerCollider =
        root.AddChild("Body collider").Add<CapsuleCollider>(0.25F, 1.65F, Vector3{0, 0.825F, 0});
    // This one spans 0.6 ± 0.55, from 0.05 to 1.15, so its lower end stays just above the origin.
    player.playerTrigger = root.AddChild("Trigger").Add<CapsuleCollider>(0.3F, 1.1F, Vector3{0, 0.6F, 0});
    player.playerTrigger->SetTrigger(true);
    // RegisterPlayerTemplate switches off all collisions of avatarLayer. Left in that layer, the
    // trigger would meet nothing.
    player.playerTrigger->object().SetLayer(avatarTriggerLayer);

    player.groundMask = player.placementMask = MaskOf(defaultLayer);
    // Rays pass through avatars' triggers and through leaves, which have a mask of their own
    // below.
    player.rayMask = rayLayers & ~MaskOf(avatarTriggerLayer, leavesLayer);
    player.leavesMask = MaskOf(leavesLayer);
}

/// On an object without a body, only listeners on the trigger's own object hear of its contacts.
class TriggerRelay final : public Component, public TriggerListener {
public:
    Ref<Player> player;

private:
    // While the player has a body, it hears of the contact itself, and passing it on would count
    // it twice. The test is made at each contact, so the relay takes over if the body is removed
    // later.
    void OnTriggerEnter(Collider& other) override {
        if (!player->rigidbody) static_cast<TriggerListener&>(*player).OnTriggerEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        if (!player->rigidbody) static_cast<TriggerListener&>(*player).OnTriggerExit(other);
    }
};

void AddLocomotion(Player& player) {
    SceneObject& root = player.object();
    auto& body = root.Add<RigidBody>();
    // It starts kinematic, so gravity and contacts do not push it.
    body.kinematic = body.freezeRotation = body.interpolate = true;
    body.friction = 0;
    auto& follower = root.Add<PathFollower>();
    // The follower just finds the way. MovementGraph moves the body, and a second mover would pull
    // against it.
    follower.movesObject = false;
    follower.smoothing = 0.45F;
    follower.slowDistance = 0.9F;
    root.Add<MovementGraph>();
    player.playerTrigger->object().Add<TriggerRelay>().player = player;
}

/// Hovering shows another player's name, and a click pins it with the button for a direct chat.
void AddPointerTarget(Player& player) {
    SceneObject& root = player.object();
    // The root's layer collides with nothing, so this capsule gets in nobody's way and serves only
    // to be hit by rays.
    root.Add<CapsuleCollider>(0.3F, 1.25F, Vector3{0, 0.625F, 0});
    auto& hoverable = root.Add<Hoverable>();
    hoverable.hoverOffset = {0, 1.45F, 0};
    root.Get<UserProfile>().hoverable = hoverable;
    auto& click = root.Add<Interactable_Event>();
    click.interactionRadius = 40;
    click.OnSuccess.Join(hoverable, &Hoverable::HoverStayOn);
}

void AddAppearance(Player& player, const Figure& figure) {
    player.meshRenderer = figure.mesh;
    player.animator = figure.animator;
    AddGroundEffects(player);
    AddPuffCloud(player);
    AddPortal(player);
    AddEmoteEffects(player, figure);

    auto& animation = player.object().Add<AvatarAnimation>();
    animation.model = figure.model;
    animation.dashTrails = AddDashEffects(player);
    animation.levelUp = AddLevelUpEffects(player);
    animation.hatTarget = AddHatThrow(player, figure);
    animation.footsteps = player.object().AddChild("Footsteps").Add<PlayerFootStepAudio>();
    animation.footsteps->footStepsSound = {"event:/Player/PlayerFootStep"};
    animation.footsteps->walkingWaitTime = 4.2F;  // In time with the run's stride.

    player.deleteNonLocal = {animation, animation.footsteps, player.portalAnimator};
    player.children = {figure.model, player.characterRing, player.playerCollider->object()};
}

void BuildPlayer(SceneObject& root) {
    root.name = root.tag = "Player";
    root.SetLayer(avatarLayer);
    root.Add<NetworkIdentity>();
    auto& player = root.Add<Player>();
    root.Add<UserProfile>();
    player.emotions = root.Add<Emotions>();
    root.Add<NetworkTransform>();
    auto& limit = root.Add<AvatarPoseLimit>();
    limit.player = player;
    // Shared with the movement code, so that the limit rises with it. A lower figure here would be
    // exceeded by an ordinary dash at 14 metres a second.
    limit.fastestAlong = MovementGraph::dashSpeed;
    limit.fastestFall = MovementGraph::fastestFall;
    AddColliders(player);
    player.balloonItem = &Service<ItemCatalogue>().Get("balloon");  // The server counts its pops.
    player.heldEntries = HeldEntryCount();
    // Whatever is added below this line does not exist on a dedicated server, so code that runs
    // there cannot count on a figure, a rigid body or a MovementGraph.
    if (QSNetworkManager::dedicatedServer) return;

    const Figure figure = BuildFigure(root, FigureRole::Player);
    AddLocomotion(player);
    AddPointerTarget(player);
    AddAppearance(player, figure);
    player.skateboardHelmet = &WardrobePiece("skatehelmet");
    player.spaceHelmet = &WardrobePiece("spacehelmet");
    root.Add<GlobalChat>();
    AddHeldItems(player, figure);
    AddAvatarOverlays(root);
}

}  // namespace

void RegisterPlayerTemplate() {
    // The loop reaches avatarLayer itself too, so objects in it pass through one another as well
    // as through everything else.
    for (int layer = 0; layer < 32; ++layer) Physics::SetLayersCollide(avatarLayer, layer, false);
    // Two avatars' triggers ignore each other but can still meet other layers.
    Physics::SetLayersCollide(avatarTriggerLayer, avatarTriggerLayer, false);
    Network::RegisterTemplate(QSNetworkManager::playerTemplate, BuildPlayer);
}

}  // namespace qs

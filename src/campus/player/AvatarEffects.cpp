/*
 * Attaches the visual effects of an avatar: ground ring and dust, puff cloud, portal, dash,
 * level-up, hat throw and emote pop-up. Each function adds child objects to the player, sets them
 * up and leaves references in the player or in the component it returns, through which they are
 * driven later. Most effects lie dormant and are set off by switching an object on, by an animator
 * trigger or by an event raised from a clip. Meshes and controllers that look the same for
 * everyone are static and shared between avatars.
 */
#include "campus/player/AvatarEffects.h"

#include "campus/figure/Anatomy.h"
#include "campus/figure/FigureAnimators.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/UserProfile.h"
#include "player/actions/Emotions.h"
#include "player/avatar/Player.h"
#include "player/camera/Hoverable.h"
#include "player/effects/AnchorFollowHandBoneConstraint.h"
#include "player/effects/DashTrails.h"
#include "player/effects/HatEffects.h"
#include "player/effects/Level_Up_XP_Controller.h"
#include "player/scenery/SceneryMotion.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "world/ambience/AudioManager.h"
#include "world/interactables/Interactable.h"

namespace qs {
namespace {

constexpr Colour sand = Colour::Hex(0xFFF4DE);
constexpr Colour portalGlow = Colour::Hex(0x8E7BFF);

// The style is taken by value, so a caller can go on changing its own copy for the next system, as
// AddGroundEffects does.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, float height, ParticleStyle style) {
    return parent.AddChild(std::move(name), {0, height, 0}).Add<ParticleSystem>(std::move(style));
}

MeshRenderer& AddGlowing(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), Materials{std::move(material)});
    renderer.castShadows = false;
    return renderer;
}

// Shared by the portal's vortex and the dash shield, so a change to its radius affects both.
const MeshPtr& Bubble() {
    static const MeshPtr bubble = MeshBuilder().Smooth(80).Sphere(0.78F, 14).Build();
    return bubble;
}

// PortalOut opens the portal from any state, even while it is closing; PortalIn leads out of Loop
// only. Opening passes into Loop and Closing into Closed without a trigger. All the cuts have no
// fade, except the one into Closing. The clips address a child by the name Vortex, so that name
// must match the one given in AddPortal.
AnimatorControllerPtr PortalController() {
    // Adds one full turn to a clip besides its size. Opening and Loop both last 0.6 seconds, so
    // the vortex spins at the same rate across the cut between them.
    const auto sized = [](AnimationClip clip, const Curve<Vector3>& size) {
        return clip.Scale("Vortex", size).Turn("Vortex", [](float t) { return Vector3{0, 360 * t, 0}; });
    };
    const auto opening = [](float t) { return Vector3::one * Eased(Ease::OutBack, t); };
    const auto closing = [&](float t) { return opening(1 - t); };
    auto portal = std::make_shared<AnimatorController>();
    portal->State("Closed", AnimationClip::Loop(1).Scale("Vortex", Vector3::zero));
    // Opened is raised at the very start, because AddPortal uses it to switch the vortex on and
    // the growth would otherwise go unseen. Its counterpart Closed comes at 0.99 of the closing
    // clip, 0.495 seconds in, when the vortex has all but vanished.
    portal->State("Opening", sized(AnimationClip::Once(0.6F), opening).Raise(0, "Opened"));
    portal->State("Loop", sized(AnimationClip::Loop(0.6F), Vector3::one));
    portal->State("Closing", sized(AnimationClip::Once(0.5F), closing).Raise(0.99F, "Closed"));
    portal->FromAny("Opening", {When::Trigger("PortalOut")}, {.fade = 0})
        .Transition("Opening", "Loop", {}, {.fade = 0});
    portal->Transition("Loop", "Closing", {When::Trigger("PortalIn")})
        .Transition("Closing", "Closed", {}, {.fade = 0});
    return portal;
}

/// The stand-in looks like whatever hat is worn at the moment.
void CopyWornHat(const SkeletonConnections& rig, MeshRenderer& copy) {
    const auto* worn = rig.hatGO ? rig.hatGO->Find<MeshRenderer>() : nullptr;
    // With no hat worn the mesh becomes null, and the old materials can stay since there is
    // nothing to draw them on.
    copy.mesh = worn ? worn->mesh : nullptr;
    if (worn) copy.materials = worn->materials;
}

// Sets its own starting state, so it can be run again after an earlier run was stopped halfway.
// The reference is a by-value parameter, which the coroutine keeps for itself while it is
// suspended.
Routine PopUp(Ref<SceneObject> sprite) {
    sprite->SetActive(true);
    sprite->SetLocalScale(Vector3::zero);
    co_await TweenScale(sprite, Vector3::one, {0.3F, Ease::OutBack});
    co_await TweenScale(sprite, Vector3::zero, {0.2F, Ease::InBack, 1.4F});
    sprite->SetActive(false);
}

}  // namespace

void AddGroundEffects(Player& player) {
    // Lies 0.035 above the ring's origin, so that it does not flicker against the ground it
    // covers.
    static const MeshPtr quad = MeshBuilder().At({0, 0.035F, 0}).Tile({1.7F, 1.7F}).Build();
    // Shadow and dust hang from the ring and not from the avatar, so when AvatarAnimation lowers
    // the ring under a jumping copy they stay on the ground with it.
    SceneObject& ring = player.object().AddChild("Ring");
    player.characterRing = ring;
    player.characterRingMeshRenderer = AddGlowing(ring, quad, Material::Ring(Colour::white.WithAlpha(0.9F)));
    UserProfile::OnProfileDataUpdated.Join(
        player, [&player](const std::string&, const Shared<ProfileData>& profile) {
            // The event tells of any profile, so each avatar picks out its own by comparing the
            // object itself, not the name that comes with it.
            if (profile != player.userProfile->data.Get()) return;
            const MaterialPtr material = player.characterRingMeshRenderer->OwnMaterial();
            // The opacity is read back and put on the new colour, because a faction's colour
            // brings an alpha of its own. The ring thus keeps whatever transparency it has, 0.9 as
            // built.
            const float alpha = material->GetColour("MainColour").a;
            material->SetColour("MainColour",
                                ProfileDataExtensions::GetColour(profile->faction).WithAlpha(alpha));
        });
    ring.AddChild("Shadow").Add<BlobShadow>(0.4F);

    // No rate is given: AvatarAnimation sets it each frame, to 14 for this dust and 9 for the
    // cloud while running on the ground, and to 0 otherwise. The unlimited duration keeps the
    // systems ready for that.
    ParticleStyle dust{.lit = true,
                       .colours = {sand.WithAlpha(0.8F)},
                       .duration = infinity,
                       .lifetime = {0.25F, 0.45F},
                       .size = {0.03F, 0.06F},
                       .speed = {0.6F, 1.4F},
                       .spread = 55,
                       .area = {0.25F, 0, 0.25F},
                       .gravity = 4};
    player.dust = AddParticles(ring, "Dust", 0.04F, dust);
    // The same style is reworked into larger, fainter and slower puffs that swell and do not fall.
    // Fields not named here, such as lifetime and area, carry over from the dust.
    dust.colours = {sand.WithAlpha(0.55F)};
    dust.size = {0.12F, 0.2F};
    dust.growth = 1.7F;
    dust.speed = {0.2F, 0.5F};
    dust.gravity = 0;
    player.dustCloud = AddParticles(ring, "Dust cloud", 0.08F, dust);

    // Gives 14 leaves at once and then 7 a second. The duration is unlimited, so the leaves do not
    // run out by themselves.
    player.poofLeaves =
        AddParticles(player.object(), "Leaves", 0.15F,
                     {.stamp = Stamp::Leaf,
                      .lit = true,
                      .colours = {Colour::Hex(0xE8862E), Colour::Hex(0xF2B93B), Colour::Hex(0xC8502A)},
                      .burst = 14,
                      .rate = 7,
                      .duration = infinity,
                      .size = {0.14F, 0.22F},
                      .speed = {1.4F, 2.8F},
                      .spread = 50,
                      .area = {0.7F, 0, 0.7F},
                      .gravity = 3.5F,
                      .drag = 1.5F,
                      .spin = 300});
}

void AddPuffCloud(Player& player) {
    SceneObject& cloud = player.object().AddChild("Puff cloud");
    cloud.Add<PoofSpawn>();
    auto& puffs = AddParticles(cloud, "Puffs", 0.55F,
                               {.lit = true,
                                .colours = {Colour::white, Colour::Hex(0xE9EEFA)},
                                .burst = 22,
                                .lifetime = {0.45F, 0.85F},
                                .size = {0.3F, 0.55F},
                                .speed = {1.5F, 3.2F},
                                .area = {0.4F, 0.8F, 0.4F},
                                .gravity = -1,
                                .drag = 4});
    // Switching the cloud on is enough to release the burst of 22 puffs. It is created inactive
    // and at zero scale, so whoever shows it must also give it a size.
    puffs.playOnEnable = true;
    cloud.SetLocalScale(Vector3::zero);
    cloud.SetActive(false);
    player.poofCloud = cloud;
}

void AddPortal(Player& player) {
    static const AnimatorControllerPtr controller = PortalController();
    static const MeshPtr hoops = [] {
        MeshBuilder mesh;
        // Three hoops at heights -0.3, 0 and 0.3, each tipped by 16 degrees and set a third of the
        // way round from the last, so that they lean in different directions.
        mesh.Around(
            3, [&](int i) { mesh.At({0, 0.3F * float(i - 1), 0}, {16, 0, 0}).Torus(0.9F, 0.05F, 20, 4); });
        return mesh.Build();
    }();
    SceneObject& portal = player.object().AddChild("Portal");
    SceneObject& vortex = portal.AddChild("Vortex", {0, 0.65F, 0});
    AddGlowing(vortex, Bubble(), Material::Swirl(portalGlow));
    AddGlowing(vortex.AddChild("Hoops"), hoops, Material::Unlit(Colour::Hex(0xC9BFFF)));
    auto& sparks = AddParticles(vortex, "Sparks", -0.5F,
                                {.stamp = Stamp::Star,
                                 .colours = {portalGlow, Colour::white},
                                 .rate = 30,
                                 .duration = infinity,
                                 .spread = 15,
                                 .area = {1.8F, 0, 1.8F},
                                 .spin = 200});
    sparks.playOnEnable = true;
    vortex.SetActive(false);

    // The animator sits on the parent, not on the vortex. The Closed handler switches the vortex
    // off, and an animator on it would go off too and could not open the portal again.
    auto& animator = portal.Add<Animator>(controller);
    animator.On("Opened").Join(vortex, [&vortex] { vortex.SetActive(true); });
    animator.On("Closed").Join(vortex, [&vortex] { vortex.SetActive(false); });
    player.portalAnimator = animator;
    player.portalAudio = {"event:/Player/Portal"};
}

DashTrails& AddDashEffects(Player& player) {
    SceneObject& dash = player.object().AddChild("Dash", {0, 0.6F, 0});
    auto& trails = dash.Add<DashTrails>();
    // Shield and trail are separate objects because AvatarAnimation switches them separately, and
    // the trail stays on longer.
    trails.shieldGO = dash.AddChild("Shield");
    AddGlowing(*trails.shieldGO, Bubble(), Material::Swirl(Colour::white));

    trails.trailGO = dash.AddChild("Trail");
    auto& trail = trails.trailGO->Add<TrailRenderer>();
    // Shorter than the 0.35 seconds that AvatarAnimation keeps the trail on after a dash, so the
    // ribbon has run out before its object is switched off.
    trail.seconds = 0.3F;
    trail.width = 0.55F;
    auto& sparks = AddParticles(*trails.trailGO, "Sparks", 0,
                                {.stamp = Stamp::Star,
                                 .burst = 8,
                                 .rate = 60,
                                 .duration = 0.25F,
                                 .lifetime = {0.2F, 0.35F},
                                 .area = Vector3::one});
    // Every time the trail is switched on it throws 8 stars at once and then 60 a second for a
    // quarter of a second, about 15 more. A longer dash does not lengthen this.
    sparks.playOnEnable = true;

    // The place in this list is the index into factionMaterials, from animation arts at 0 to guest
    // at 4. Reordering it changes which colour an index stands for, and another entry needs room
    // in the array.
    std::size_t index = 0;
    for (const Faction faction : {Faction::animationArts, Faction::creativeTech, Faction::filmArts,
                                  Faction::visualCommunication, Faction::guest})
        trails.factionMaterials[index++] =
            Material::Unlit(ProfileDataExtensions::GetColour(faction), {}, Blend::Alpha);
    return trails;
}

// Neither system is set to play when enabled. They wait for PlayLevelUpFX, which AvatarAnimation
// calls when a level is gained, after choosing the colour.
Level_Up_XP_Controller& AddLevelUpEffects(Player& player) {
    SceneObject& object = player.object().AddChild("Level up");
    auto& levelUp = object.Add<Level_Up_XP_Controller>();
    levelUp.defaultColour = theme::gold;
    levelUp.triangleBurst = AddParticles(object, "Triangles", 0.9F,
                                         {.stamp = Stamp::Triangle,
                                          .burst = 40,
                                          .lifetime = {0.9F, 1.5F},
                                          .size = {0.12F, 0.24F},
                                          .speed = {3, 6},
                                          .spread = 75,
                                          .gravity = 5,
                                          .drag = 2,
                                          .spin = 400});
    // Stars start across an area 1.3 wide and, with no spread, go straight up. At 30 a second for
    // 1.1 seconds there are about 33 of them.
    levelUp.trailXP = AddParticles(object, "Rising stars", 0.1F,
                                   {.stamp = Stamp::Star,
                                    .rate = 30,
                                    .duration = 1.1F,
                                    .speed = {2, 3},
                                    .spread = 0,
                                    .area = {1.3F, 0, 1.3F},
                                    .followsObject = true});
    levelUp.trailXP->trailMaterial = Material::Unlit(theme::gold, {}, Blend::Alpha);
    return levelUp;
}

SceneObject& AddHatThrow(Player& player, const Figure& figure) {
    SceneObject& copy = player.object().AddChild("Hat rest", anatomy::headCentre).AddChild("Thrown hat");
    auto& renderer = copy.Add<MeshRenderer>();
    auto& throwHat = player.object().Add<ThrowHat>();
    throwHat.skeletonConnections = figure.rig;
    throwHat.hat = copy.Add<RigidBody>();
    throwHat.hat->kinematic = throwHat.hat->interpolate = true;
    throwHat.hat->mass = 1.6F;
    copy.SetActive(false);
    figure.animator.On("Hat thrown").Join(throwHat, [&throwHat, &renderer] {
        CopyWornHat(*throwHat.skeletonConnections, renderer);
        throwHat.ActivateHat();
        throwHat.ThrowThatHat();
    });

    // With a body of its own, the pointer takes it for a thing apart from the avatar.
    SceneObject& target = player.object().AddChild("Hat target", anatomy::headCentre + Vector3::up * 0.2F);
    target.Add<RigidBody>().kinematic = true;
    target.Add<SphereCollider>(0.14F).SetTrigger(true);
    auto& hoverable = target.Add<HoverableCustom>();
    hoverable.SetDetails("Throw your hat", "");
    const auto swell = [&rig = figure.rig](float size) {
        // The hat is checked at each call, as it may be taken off while the pointer is over it. It
        // hangs in a scaled socket, so the size is divided by that scale: with a socket of 2, a
        // swell of 1.15 needs a local 0.575.
        if (rig.hatGO) rig.hatGO->SetLocalScale(Vector3::one * (size / anatomy::socketScale));
    };
    hoverable.onHover.Join(throwHat, [swell] { swell(1.15F); });
    hoverable.offHover.Join(throwHat, [swell] { swell(1); });
    // The click only asks for a throw; the hat itself moves once the animator raises Hat thrown.
    target.Add<Interactable_Event>().OnSuccess.Join(target.Add<HatThrowInteract>(),
                                                    &HatThrowInteract::HatThrow);
    return target;
}

// The player's emotions and animator must be set before this is called, since both are used
// straight away.
void AddEmoteEffects(Player& player, const Figure& figure) {
    Emotions& emotions = *player.emotions;
    emotions.emoteAnimator = player.animator;
    for (const EmoteKind& emote : emoteKinds)
        emotions.audioClips.push_back({Format("event:/Emotes/{}", emote.name), emote.id});
    player.animator->On("Hat thrown").Join(player, [&player] {
        AudioManager::Instance()->PlayOneShot3DAttached("event:/Emotes/HatThrow", player.object());
    });

    // The sprite's +z is turned to the camera, and a canvas is read from the other side.
    SceneObject& sprite = player.object().AddChild("Emote", {0, 1.2F, 0});
    auto& bobbing = sprite.Add<AnchorFollowHandBoneConstraint>();
    // The anchor is the sprite itself and the hand bone is the one it follows, so the emoji bobs
    // with the gesture of the right hand.
    bobbing.anchor = sprite;
    bobbing.handbone = figure.rig.rightHandBone;
    SceneObject& card = sprite.AddChild("Emoji", {-0.45F, 0.7F, 0});
    card.SetLocalRotation(Quaternion::Yaw(180));
    Text& emoji = *Ui::World(card).Text(theme::body.Sized(34));
    sprite.SetActive(false);
    emotions.spriteTransform = sprite;
    player.animator->On("Emoted").Join(emotions, [&emotions, &emoji] {
        // The animator's EmoteID tells which emote was made, so the handler needs nothing but the
        // animator's state. An id that is not in emoteKinds shows nothing and leaves a pop-up in
        // progress alone.
        const auto emote =
            std::ranges::find(emoteKinds, emotions.emoteAnimator->GetInteger("EmoteID"), &EmoteKind::id);
        if (emote == emoteKinds.end()) return;
        emoji.text = emote->emoji;
        // Ends a pop-up still in progress, or two routines would scale the same sprite and the
        // older would hide it too early. It stops every routine run on this component, so others
        // should not be started there if they must survive an emote.
        emotions.StopAllRoutines();
        emotions.Run(PopUp(emotions.spriteTransform));
    });
}

}  // namespace qs

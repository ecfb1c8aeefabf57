/*
 * Builds the balloons that visitors can take, the one that a player holds, and the stand that
 * gives them out. Both kinds of balloon come from BuildTethered, a floating body on a spring, and
 * share the animation of BalloonAnimation, whose events each kind joins to its own components. The
 * stand's dispenser draws world balloons from a pool, which makes them with BuildWorldBalloon.
 * PutBalloonAway ends a held balloon, with a burst if another player's popper is near.
 */
#include "campus/world/Balloons.h"

#include <algorithm>

#include "campus/figure/Figure.h"
#include "campus/world/Effects.h"
#include "campus/world/ItemModels.h"
#include "campus/world/Paints.h"
#include "campus/world/Props.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/network/QSNetworkManager.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "world/balloons/Balloon.h"
#include "world/balloons/BalloonMotion.h"
#include "world/balloons/BalloonPlayer.h"

namespace qs {
namespace {

constexpr const char* popSound = "event:/WorldInteraction/BalloonPop";
// Shared by the trigger and the confetti, so that the scraps fly from the middle of what can be
// hit.
constexpr Vector3 skinCentre{0, 0.27F, 0};

/// The parts that both kinds of balloon have.
struct Tethered {
    RigidBody& body;
    SceneObject& stringEnd;
    MeshRenderer& skin;
    ParticleSystem& confetti;
};

// Makes the string's end and the floater as siblings, so that physics can move the floater freely
// while only the spring ties it to the end. The floater carries the body, the trigger and the
// wind.
Tethered BuildTethered(SceneObject& root) {
    static const MeshPtr string = MeshBuilder().Paint(paints::ink).Cylinder(0.008F, 1, 4).Build();
    root.SetLayer(ignoreRaysLayer);
    SceneObject& stringEnd = root.AddChild("String's end");
    SceneObject& floater = root.AddChild("Floater");

    SceneObject& rope = stringEnd.AddChild("String");
    rope.Add<MeshRenderer>(string).castShadows = false;
    auto& stretch = rope.Add<BalloonPosition>();
    stretch.balloonPosition = floater;
    stretch.ropeMaterial = Material::Lit();

    // A trigger, so the balloon notices what touches it but pushes nothing aside.
    floater.Add<SphereCollider>(0.24F, skinCentre).SetTrigger(true);
    auto& body = floater.Add<RigidBody>();
    // The lift comes from the wind's upward force of 7 alone; gravity would eat into it.
    body.useGravity = false;
    body.freezeRotation = true;
    body.interpolate = true;
    body.mass = 0.4F;
    body.drag = 3;
    auto& joint = floater.Add<SpringJoint>();
    joint.anchor = stringEnd;
    joint.length = 0.95F;
    joint.spring = 40;
    joint.damper = 4;
    auto& wind = floater.Add<BalloonWind>();
    wind.constantForce = floater.Add<ConstantForce>();
    wind.originalForce = {-1, 7, -1};  // The gusts add 1 to x and z on average.
    wind.multiplier = 2;

    // Two objects, because the tilt turns while the burst scales. The clip finds "Skin" by name,
    // and AddPlayerBalloon takes the skin's parent to be the tilt, so both levels must stay.
    auto& skin = floater.AddChild("Tilt").AddChild("Skin").Add<MeshRenderer>(BalloonMesh());
    return {body, stringEnd, skin, AddConfetti(floater.AddChild("Scraps", skinCentre))};
}

/// Swells and is gone; it then stays away for the rest of a second.
AnimatorControllerPtr BalloonAnimation() {
    static const AnimatorControllerPtr controller = [] {
        // The bang falls on the moment of greatest size, 1.4, just before the skin drops to
        // nothing at 0.1. "Gone" comes long after that, so what it triggers is not seen on the
        // skin.
        const auto burst =
            AnimationClip::Once(1.1F)
                .Scale("Skin", {{0, Vector3::one}, {0.06F, Vector3::one * 1.4F}, {0.1F, Vector3::zero}})
                .Raise(0.06F, "Bang")
                .Raise(0.85F, "Gone");
        auto made = std::make_shared<AnimatorController>();
        made->State("Floating", AnimationClip::Once(0.3F).Raise(0.9F, "Inflated")).State("Burst", burst);
        made->FromAny("Burst", {When::Trigger("PopBalloon")}, {.fade = 0})
            .Transition("Burst", "Floating", {}, {.fade = 0});
        return made;
    }();
    return controller;
}

void BuildWorldBalloon(SceneObject& root) {
    const Tethered parts = BuildTethered(root);
    // Picked while the balloon is built and not when it leaves the pool, so this function does not
    // recolour one that is handed out again.
    parts.skin.materials = {Material::Lit(Random::Pick(paints::party))};
    auto& balloon = root.Add<Balloon>();
    balloon.balloonHitBox = parts.body.object();
    balloon.handAnchor = parts.stringEnd;

    auto& animator = root.Add<Animator>(BalloonAnimation());
    auto& handler = root.Add<BalloonAnimatorHandler>();
    animator.On("Inflated").Join(handler, &BalloonAnimatorHandler::OnBalloonInflatedAnimator);
    animator.On("Gone").Join(handler, &BalloonAnimatorHandler::OnBallonPopAnimator);
    // The capture binds to the particle system itself. Capturing the local parts by reference
    // would leave the listener with a dead object once this function returns.
    animator.On("Bang").Join(parts.confetti, [&confetti = parts.confetti] {
        confetti.Play();
        PlaySoundAt(popSound, confetti.object());
    });

    // Sits on the floater, where the trigger collider is, and not on the root, which has none.
    auto& hitbox = parts.body.object().Add<BalloonHitbox>();
    hitbox.thisBalloon = balloon;
    hitbox.balloonAnimator = animator;
}

MeshPtr StandMesh() {
    using namespace paints;
    MeshBuilder mesh;
    mesh.Paint(cream).At({0, 0.25F, 0}).Block({1.2F, 0.55F, 0.7F}, 0.05F);
    mesh.Paint(coral).At({0, 0.8F, 0}).Block({1.32F, 0.07F, 0.82F}, 0.025F);
    // The stripes are 0.72 deep against the cart's 0.7, so they stand out by 0.01 at front and
    // back and do not flicker against its faces.
    for (const float x : {-0.4F, 0.0F, 0.4F}) mesh.At({x, 0.29F, 0}).Block({0.18F, 0.5F, 0.72F});
    mesh.Mirrored(
        [&](int) { mesh.Paint(ink).At({0.7F, 0.26F, 0}, {0, 0, 90}).Cylinder(0.26F, 0.08F, 12, 0.02F); });
    mesh.Around(9, [&](int index) {
        // Balloons 0, 3 and 6 form a high inner ring and the other six a lower, wider one. The
        // lean grows with the distance from the middle: 0.24 * 40 = 9.6 degrees inside and 20
        // outside.
        const Vector3 knot{0, index % 3 == 0 ? 2.3F : 1.85F, index % 3 == 0 ? 0.24F : 0.5F};
        mesh.Flat().Paint(cream).Tube({{0, 0.85F, 0}, knot}, 0.006F, 3);
        mesh.Smooth()
            .Paint(party[index % party.size()])
            .At(knot, {knot.z * 40, 0, 0})
            .Lathe(BalloonProfile(), 10);
    });
    return mesh.Build();
}

}  // namespace

BalloonPlayer& AddPlayerBalloon(Player& player, const Figure& figure) {
    SceneObject& root = player.object().AddChild("Balloon");
    // Starts at scale zero, so a player who has taken no balloon shows none.
    root.SetLocalScale(Vector3::zero);
    const Tethered parts = BuildTethered(root);
    parts.body.object().Add<BalloonTrigger>().player = player;
    auto& tilt = parts.skin.object().Parent()->Add<FloatBalloonUpwards>();
    tilt.from = parts.body.object();
    // Both ends start on the same object. Only once the balloon is inflated does the far end move
    // to the hand, which gives the tilt a line to follow.
    tilt.to = parts.body.object();
    tilt.floatForce = 8;

    auto& balloon = root.Add<BalloonPlayer>();
    balloon.player = player;
    balloon.balloonItem = player.balloonItem;
    balloon.balloonRigidBody = parts.body;
    balloon.balloonRootRigidBody = parts.stringEnd.Add<RigidBody>();
    // Moved by code and not by forces, so the pull of the balloon cannot drag the string's end out
    // of place.
    balloon.balloonRootRigidBody->kinematic = true;
    balloon.balloonPopAudio = popSound;
    balloon.meshRenderer = parts.skin;
    parts.skin.materials = {Material::Lit(paints::cream)};
    balloon.balloonMatCT = Material::Lit(ProfileDataExtensions::colourCT);
    balloon.balloonMatFA = Material::Lit(ProfileDataExtensions::colourFA);
    balloon.balloonMatVC = Material::Lit(ProfileDataExtensions::colourVC);
    balloon.balloonMatAA = Material::Lit(ProfileDataExtensions::colourAA);
    balloon.OnBalloonInflated.Join(tilt, [&tilt, hand = figure.rig.rightHandBone] { tilt.to = hand; });
    balloon.OnBalloonPopped.Join(parts.confetti, &ParticleSystem::Play);

    balloon.animator = root.Add<Animator>(BalloonAnimation());
    balloon.animator->On("Bang").Join(balloon, &BalloonPlayer::PopBalloon);
    // Runs at the end of the burst: the balloon is told first and the player after it. A balloon
    // put away without a burst skips this and tells the player directly.
    balloon.animator->On("Gone").Join(balloon, [&balloon] {
        balloon.BalloonPopped();
        balloon.player->BalloonDeflated();
    });

    // A column before the avatar, as high as balloons float. Its own body keeps it apart from the avatar's.
    SceneObject& reach = player.object().AddChild("Popper", {0.15F, 1.5F, 0.3F});
    // PutBalloonAway looks for poppers on this layer alone, so one moved to another layer would no
    // longer be found.
    reach.SetLayer(ignoreRaysLayer);
    reach.SetActive(false);
    reach.Add<RigidBody>().kinematic = true;
    reach.Add<CapsuleCollider>(0.4F, 1.6F).SetTrigger(true);
    balloon.popper = reach.Add<BalloonPopper>();
    balloon.popper->player = player;
    return balloon;
}

// Both ways end in the player's BalloonDeflated: at once when nobody is near, or through the
// "Gone" event when the burst is triggered.
void PutBalloonAway(BalloonPlayer& balloon) {
    const auto isOthersPopper = [&](const Collider* collider) {
        // Other triggers, such as the stand's dispenser, share the layer, so what is found need
        // not have a popper. The player's own is left out, or it could burst the balloon each
        // time.
        const auto* popper = collider->object().Find<BalloonPopper>();
        return popper && popper != balloon.popper;
    };
    // Wide, because every client sees the two in slightly different places.
    const auto near =
        Physics::OverlapSphere(balloon.balloonRigidBody->object().Position(), 1.5F, MaskOf(ignoreRaysLayer));
    if (std::ranges::any_of(near, isOthersPopper)) {
        balloon.animator->SetTrigger("PopBalloon");
    } else {
        balloon.player->BalloonDeflated();
    }
}

void AddBalloonCarrier(Player& player, const Figure& figure) {
    auto& carrier = player.playerTrigger->object().Add<BalloonCarrier>();
    // The knot hangs on a bone and so follows the avatar's movements, while the spawn point below
    // is fixed to the player's object.
    carrier.handAnchor = figure.rig.chestBone->AddChild("Balloon's knot", {-0.16F, 0, -0.1F});
    carrier.balloonSpawnPoint = player.object().AddChild("Balloon's place", {-0.4F, 1.4F, -0.3F});
}

void BuildBalloonStand(SceneObject& parent, const plan::Spot& spot) {
    static const MeshPtr mesh = StandMesh();
    SceneObject& stand = AddFixture(parent, "Balloon stand", spot, mesh, {1.4F, 0.9F, 0.8F});
    // The solid stand is already in place here. A dedicated server gets no label, pool or
    // dispenser.
    if (QSNetworkManager::dedicatedServer) return;
    AddLabel(stand, "Free balloons", "Walk up and take one.", 1.4F);

    SceneObject& store = parent.AddChild("Balloons");
    auto& pool = store.Add<POOL_Balloons>();
    pool.opPrefab = BuildWorldBalloon;
    auto& list = store.Add<AllBalloonParent>();
    // Getting and returning are joined as a pair, so the list holds just the balloons that are out
    // of the pool.
    pool.OnGetFromPool.Join(list, [&list](Balloon& balloon) { list.AddBalloon(balloon.object()); });
    pool.OnReturnToPool.Join(list, [&list](Balloon& balloon) { list.RemoveBalloon(balloon.object()); });

    SceneObject& volume = stand.AddChild("Dispenser", {0, 0.5F, 0});
    volume.SetLayer(ignoreRaysLayer);
    // Reaches well past the cart, whose body is 1.2 by 0.7: by 0.7 at its ends and 0.95 at its
    // front, so walking up is enough and nothing need be touched.
    volume.Add<SphereCollider>(1.3F).SetTrigger(true);
    volume.Add<BalloonDispenser>().balloonPool = pool;
}

}  // namespace qs

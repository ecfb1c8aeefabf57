/*
 * Adds what moves, reacts or expires on the surface, which the still models cannot hold.
 * PlaceSurface calls PlaceMovingThings only when there is something to see, so `looks` always
 * exists here. Each helper builds its mesh, hangs it on a scene object and adds the component that
 * drives it. Loop and AddEndless serve the helpers that need a repeating clip or a stream of
 * particles without end.
 */
#include "campus/grounds/Models.h"
#include "campus/grounds/Places.h"
#include "campus/grounds/StreetProps.h"
#include "campus/player/AvatarLayers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "player/scenery/RendererTools.h"
#include "player/scenery/SceneryMotion.h"
#include "player/vehicles/SkateGrind.h"
#include "world/ambience/TimedComponents.h"
#include "world/floors/SDFTrigger.h"
#include "world/floors/SameFloorVisibility.h"

namespace qs {

using namespace palette;

namespace {

// Wraps the clip in a controller with a single state. The Animator is returned so that a caller
// can switch it on and off, as AddSails does.
Animator& Loop(SceneObject& object, AnimationClip clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Loop", std::move(clip));
    return object.Add<Animator>(controller);
}

/// A column that sinks into the ground, so that nobody can stand beneath it.
void AddLift(SceneObject& root) {
    // The column is half a metre longer than its climb. With its top at the height of the tree
    // house, its foot is still 0.5 m below ground, so no gap opens under it.
    constexpr Vector3 size{2.4F, plan::treeHouse.y + 0.5F, 2.4F};
    MeshBuilder mesh;
    mesh.Paint(bark, oak).At({0, -size.y, 0}).Block({size.x - 0.1F, size.y - 0.1F, size.z - 0.1F}, 0.05F);
    mesh.Paint(gold)
        .At({0, -0.12F, 0})
        .Block({size.x, 0.12F, size.z})
        .Paint(cream)
        .At({0, 0.004F, 0})
        .Disc(0.9F);
    SceneObject& platform = root.AddChild("Lift", lift);
    platform.Add<MeshRenderer>(mesh.Build());
    // Centred half its height down, which puts the top of the box at the platform's origin, where
    // the mesh has its deck.
    platform.Add<BoxCollider>(size, Vector3::down * size.y / 2);
    // The clip moves the platform, so gravity and collisions must not.
    platform.Add<RigidBody>().kinematic = true;
    // A child of the platform, so the zone travels with it. It ends 0.2 m inside each edge.
    AddZone(platform, "Riders", {}, {size.x - 0.4F, 0.8F, size.z - 0.4F}).Add<FollowMovingObject>();

    const Vector3 top = Vector3::up * plan::treeHouse.y;
    // Each quarter of the loop lasts 3.5 s: wait at the foot, rise, wait at the top, sink.
    Loop(platform,
         AnimationClip::Loop(14).Move("", {{0, {}}, {0.25F, {}}, {0.5F, top}, {0.75F, top}, {1, {}}}));
}

void AddSails(SceneObject& looks) {
    MeshBuilder mesh;
    for (int sail = 0; sail < 4; ++sail) {
        // The frame is turned by 90 degrees for each sail and popped at the end of the next
        // statement. Without the Pop the turns would add up.
        mesh.Push({}, {0, 0, float(sail) * 90}).Paint(bark).Block({0.18F, 6, 0.14F});
        mesh.Paint(sail % 2 ? coral : chalk).At({0.7F, 1.4F, 0}).Block({1.3F, 4.5F, 0.05F}).Pop();
    }
    // Taken from the windmill's spot, so the sails follow when it is moved or turned. The offset
    // itself has to fit the shape of the mill.
    const Spot hub = windmill.Offset({0, 9.2F, 3.1F});
    SceneObject& sails = looks.AddChild("Sails", hub.position);
    sails.SetLocalRotation(hub.ToPose().rotation);
    sails.Add<MeshRenderer>(mesh.Build());
    auto& turning =
        Loop(sails, AnimationClip::Loop(14).Turn("", [](float t) { return Vector3{0, 0, 360 * t}; }));
    // Starts switched off and turns only while the sails are in view. The handlers refer to the
    // Animator itself, not to a local variable, so they can run after this function has returned.
    turning.SetEnabled(false);
    auto& watch = sails.Add<OnVisible>();
    watch.visible.Join(turning, [&turning] { turning.SetEnabled(true); });
    watch.invisible.Join(turning, [&turning] { turning.SetEnabled(false); });
}

// Overrides the style's duration, and starts the stream when the object is enabled, which the
// fountain relies on for its delayed start.
ParticleSystem& AddEndless(SceneObject& object, ParticleStyle style) {
    style.duration = infinity;
    auto& particles = object.Add<ParticleSystem>(std::move(style));
    particles.playOnEnable = true;
    return particles;
}

void AddFountainSpray(SceneObject& looks) {
    SceneObject& pump = looks.AddChild("Fountain Pump", fountain);
    SceneObject& spray = pump.AddChild("Spray", {0, 2.1F, 0});
    // A middling drop, thrown straight up at 3 m/s for 1.2 s, ends 1.44 m below the spout. That is
    // about 0.66 m up, a little above the water in the basin.
    AddEndless(spray, {.lit = true,
                       .colours = {chalk, glass},
                       .rate = 45,
                       .lifetime = {1.1F, 1.3F},
                       .size = {0.08F, 0.16F},
                       .speed = {2.6F, 3.4F},
                       .spread = 24,
                       .gravity = 7});
    // The spray waits switched off while the pump stays active and counts. After two seconds the
    // pump enables it, and the particles begin.
    spray.SetActive(false);
    auto& starter = pump.Add<EnableAfterSec>();
    starter.objectToEnable = spray;
    starter.secondsToWait = 2;
}

void AddLeaves(SceneObject& looks, SceneObject& root) {
    for (const Vector3 pile : leafPiles) {
        // The zone is a square 2.2 x 1.7 = 3.74 m wide for a round pile 4.4 m across. It stops
        // short of the pile's edge at the sides and passes it at the corners.
        SceneObject& zone =
            AddZone(root, "Leaves", pile, {leafPileRadius * 1.7F, 0.6F, leafPileRadius * 1.7F});
        zone.SetLayer(leavesLayer);
        zone.tag = "FloorTrigger";
    }
    // Eight leaves a second, living 4 to 5 s, keep 32 to 40 in the air at once.
    AddEndless(looks.AddChild("Falling Leaves", plan::grove.centre + Vector3::up * 3.5F),
               {.stamp = Stamp::Leaf,
                .lit = true,
                .colours = {amber, rust, gold},
                .rate = 8,
                .lifetime = {4, 5},
                .size = {0.14F, 0.22F},
                .speed = {0.2F, 0.6F},
                .area = {24, 1, 26},
                .gravity = 0.8F,
                .drag = 1,
                .spin = 160});
}

void AddToyBoat(SceneObject& looks) {
    MeshBuilder mesh;
    mesh.Paint(coral).Extrude({{-0.2F, -0.4F}, {-0.2F, 0.2F}, {0, 0.5F}, {0.2F, 0.2F}, {0.2F, -0.4F}}, 0.16F,
                              0.03F);
    // A plate is drawn upright along x, so the quarter turn lays the sail along the hull.
    mesh.Paint(chalk).At({0, 0.2F, 0}, {0, 90, 0}).Plate({{-0.2F, 0}, {0.35F, 0}, {-0.2F, 0.7F}}, 0.02F);
    SceneObject& boat = looks.AddChild("Toy Boat", plan::pond.At(5.5F, -3));
    boat.Add<MeshRenderer>(mesh.Build());
    boat.Add<Mover>();
}

void AddHotAirBalloon(SceneObject& looks, Vector3 place, Colour colour) {
    MeshBuilder mesh;
    const MeshBuilder::Outline profile{{0.8F, 2},    {2.6F, 4.4F}, {3.3F, 6.4F},
                                       {2.9F, 8.2F}, {1.6F, 9.4F}, {0, 9.7F}};
    // Each band joins two neighbouring points of the profile, so six points give five bands. Odd
    // bands take the colour, which puts it at both the mouth and the crown.
    for (std::size_t band = 1; band < profile.size(); ++band)
        mesh.Paint(band % 2 ? colour : cream).Lathe({profile[band - 1], profile[band]}, 12);
    mesh.Paint(bark).Block({1.1F, 0.8F, 1.1F}, 0.08F).Around(4, [&](int) {
        mesh.Tube({{0.5F, 0.8F, 0.5F}, {0.56F, 2, 0.56F}}, 0.03F, 3);
    });
    SceneObject& balloon = looks.AddChild("Hot-air Balloon", place);
    balloon.Add<MeshRenderer>(mesh.Build()).castShadows = false;
    balloon.Add<HoverAndRotate>();
    auto& detail = balloon.Add<CollectLODs>();
    detail.LODGroup = balloon.Add<LodGroup>();
    // One level is enough, as the balloon has a single mesh and no simpler one to change to.
    detail.LODGroup->levels.resize(1);
    detail.LODSize = 10;
}

/// Above the plinth of an upstairs room.
void AddExhibit(SceneObject& looks, const plan::Place& room, MeshPtr mesh) {
    SceneObject& stand = looks.AddChild("Exhibit", room.At(0, -3) + Vector3::up * 1.2F);
    stand.Add<SameFloorVisibility>();
    // Visibility belongs to the stand and motion to this child, so the piece hovers about a point
    // that stays put.
    SceneObject& piece = stand.AddChild("Piece");
    piece.Add<MeshRenderer>(std::move(mesh));
    auto& motion = piece.Add<HoverAndRotate>();
    motion.yPositionApex = 0.15F;
    motion.rotateYSpeed = 40;
}

/// Confetti for whoever climbs the tower.
void AddSummit(SceneObject& looks) {
    SceneObject& summit = looks.AddChild("Summit");
    summit.Add<SDFTrigger_Player>();
    auto& confetti = summit.AddChild("Confetti", plan::towerTop)
                         .Add<ParticleSystem>(ParticleStyle{.stamp = Stamp::Triangle,
                                                            .colours = {coral, sky, gold, violet},
                                                            .burst = 90,
                                                            .lifetime = {2, 3},
                                                            .speed = {4, 8},
                                                            .spread = 35,
                                                            .gravity = 4,
                                                            .drag = 1,
                                                            .spin = 400});
    SceneObject& zone = summit.AddChild("Zone", plan::towerTop + Vector3::up);
    // Centred 1 m above the tower top, so the 2 m height starts at the floor.
    zone.SetLocalScale({6, 2, 6});
    auto& trigger = zone.Add<SDFTrigger>();
    // OnEnter is shared by all triggers, so the handler must compare ids, or entering any other
    // zone would set off the confetti.
    SDFTrigger::OnEnter.Join(confetti, [&](int id) {
        if (id == trigger.SDFTriggerId) confetti.Play();
    });
}

/// A notice that takes itself down when it is no longer true.
void AddApplicationsBoard(SceneObject& root, SceneObject& looks) {
    static const Scenery board = Scenery::Model([](Scenery& scene) {
        scene.At({{-20, 0, -0.6F}}, [&] { props::NameBoard(scene, "Join the class of 2030", berry); });
    });
    // A child of its own, so that switching off its solids leaves everything else under `root` as
    // it is.
    const Site site = Site{&looks, root}.Child("Applications Board");
    site.solids.SetActive(false);  // The server does not have it, so it is not solid here either.
    board.Place(site);
    // The heading names the same year, so change the two together.
    site.looks->Add<ExpireBy>().year = 2030;
}

}  // namespace

void PlaceMovingThings(SceneObject& looks, SceneObject& root) {
    AddLift(root);
    AddSails(looks);
    AddFountainSpray(looks);
    AddLeaves(looks, root);
    AddToyBoat(looks);
    AddHotAirBalloon(looks, {-34, 21, -92}, coral);
    AddHotAirBalloon(looks, {58, 17, 84}, violet);
    AddExhibit(looks, plan::gallery,
               MeshBuilder()
                   .Paint(amber, gold)
                   .At({}, {70, 0, 0})
                   .Torus(0.34F, 0.1F)
                   .Paint(teal)
                   .Ico(0.15F)
                   .Build());
    AddExhibit(looks, plan::studios[int(Faction::animationArts)],
               MeshBuilder().Paint(violet, blossom).Ico(0.4F, 0).Build());
    AddSummit(looks);
    AddApplicationsBoard(root, looks);

    SceneObject& rail = root.AddChild("Skate Rail");
    // The ends become children in the order of skateRail, giving the grind a path 8 m long at 0.45
    // m height, under the parent it is told to read.
    for (const Vector3 end : skateRail) rail.AddChild("End", end);
    rail.Add<SkateGrind>().pathParent = rail;
}

}  // namespace qs

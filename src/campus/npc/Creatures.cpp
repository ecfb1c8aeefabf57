/*
 * Builds the duck, the goose and the ghost from code: meshes made of simple solids, a small tree
 * of named parts, and an animator that moves those parts. The clips find the parts by name, so
 * "Torso", "Head", "Right" and "Left" must read the same in the controllers and in the builders.
 * Meshes and controllers are function statics, made at the first call and shared by later
 * creatures, while the scene objects are new for each call. Both birds use one controller and
 * differ only in their meshes and joints.
 */
#include "campus/npc/Creatures.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace qs {

namespace {

constexpr Colour ink = Colour::Hex(0x23263A);
constexpr Colour beak = Colour::Hex(0xFF8A2A);
constexpr Colour blush = Colour::Hex(0xFFA9B8);

/// The head and each wing turn about their own places.
struct Bird {
    // Each mesh is modelled around its own origin. For the head and the wing that origin is the
    // joint, which `neck` and `shoulder` place on the torso.
    MeshPtr body;
    MeshPtr head;
    MeshPtr wing;
    Vector3 neck;
    Vector3 shoulder;
};

// `at` is the centre of one eye, and mirroring makes the other. The glint's offset and size are
// multiples of the radius, so the duck's eyes at 0.027 and the goose's at 0.019 keep the same
// look.
void AddEyes(MeshBuilder& mesh, Vector3 at, float radius) {
    mesh.Mirrored([&](int) {
        mesh.Paint(ink).At(at, {}, {1, 1.3F, 0.7F}).Sphere(radius, 8);
        mesh.Paint(Colour::white).At(at + Vector3{0.3F, 0.5F, 0.55F} * radius).Sphere(radius * 0.33F, 5);
    });
}

void AddFeet(MeshBuilder& mesh, float legLength) {
    mesh.Paint(beak).Mirrored([&](int) {
        mesh.At({0.09F, 0, 0}).Cylinder(0.02F, legLength, 5);
        mesh.At({0.09F, 0, 0}, {0, 12, 0}).Extrude({{0, -0.04F}, {0.075F, 0.15F}, {-0.075F, 0.15F}}, 0.025F);
    });
}

// The ellipsoid hangs a little below the origin, so that a turn swings it from near its upper edge
// and not about its middle.
MeshPtr Wing(Colour colour, float length) {
    return MeshBuilder()
        .Smooth()
        .Paint(colour)
        .At({0, -0.06F, -0.07F}, {14, 0, 0}, {0.25F, 0.62F, 1})
        .Sphere(length, 8)
        .Build();
}

/// A yellow duck in a mortarboard.
Bird DuckMeshes() {
    const Colour down = Colour::Hex(0xFFD43B);
    MeshBuilder body;
    AddFeet(body, 0.12F);
    body.Smooth().Paint(down.Shaded(0.9F), down).At({0, 0.27F, -0.02F}, {}, {1, 0.82F, 1.25F}).Sphere(0.23F);
    body.At({0, 0.32F, -0.22F}, {-52, 0, 0}, {1.2F, 1, 0.7F}).Cone(0.1F, 0.22F, 7);

    MeshBuilder head;
    head.Smooth().Paint(down).At({0, 0.13F, 0.02F}).Sphere(0.17F);
    head.Paint(beak).At({0, 0.09F, 0.19F}, {}, {1, 0.36F, 1.05F}).Sphere(0.095F, 8);
    AddEyes(head, {0.085F, 0.17F, 0.155F}, 0.027F);
    // Push opens a tilted frame for the whole cap, so cylinder, board and tassel lean together
    // until the Pop below. The board's height of 0.055 is that of the cylinder, which sets it on
    // top.
    head.Flat().Paint(ink).Push({0, 0.27F, 0}, {-10, 0, 8}).Cylinder(0.085F, 0.055F, 8);
    head.At({0, 0.055F, 0}, {0, 45, 0}).Block({0.26F, 0.02F, 0.26F});
    head.Paint(Colour::Hex(0xE74922)).Tube({{0, 0.08F, 0}, {0.18F, 0.08F, 0}, {0.19F, -0.03F, 0}}, 0.01F, 4);
    return {body.Build(),
            head.Pop().Build(),
            Wing(down.Shaded(0.93F), 0.17F),
            {0, 0.39F, 0.13F},
            {0.19F, 0.35F, 0.03F}};
}

/// A white goose with a frown and a stolen scarf.
Bird GooseMeshes() {
    const Colour white = Colour::Hex(0xFAFAF5);
    MeshBuilder body;
    AddFeet(body, 0.24F);
    body.Smooth()
        .Paint(white.Shaded(0.86F), white)
        .At({0, 0.41F, -0.05F}, {-10, 0, 0}, {1, 0.88F, 1.45F})
        .Sphere(0.24F);
    body.At({0, 0.41F, -0.3F}, {-64, 0, 0}, {1.2F, 1, 0.7F}).Cone(0.11F, 0.26F, 7);

    MeshBuilder head;
    // The neck starts 0.06 below the joint, inside the body, so that no gap opens when the head
    // turns. It belongs to the head mesh and swings with it.
    head.Smooth().Paint(white).Tube(
        MeshBuilder::Curve({{0, -0.06F, -0.03F}, {0, 0.14F, 0.05F}, {0, 0.32F, 0.01F}, {0, 0.46F, 0.03F}}, 3),
        0.095F, 7, 0.06F);
    head.At({0, 0.49F, 0.06F}, {}, {1, 1, 1.2F}).Sphere(0.105F, 9);
    head.Paint(beak).At({0, 0.47F, 0.15F}, {95, 0, 0}, {1.15F, 1, 0.8F}).Cone(0.055F, 0.17F, 7, 0.018F);
    AddEyes(head, {0.066F, 0.52F, 0.145F}, 0.019F);
    head.Flat().Paint(ink).Mirrored(
        [&](int) { head.At({0.06F, 0.56F, 0.14F}, {0, 30, 24}).Box({0.065F, 0.014F, 0.02F}); });
    head.Paint(Colour::Hex(0xE0424F)).At({0, 0.17F, 0.045F}).Torus(0.09F, 0.032F, 9, 5);
    head.At({0.06F, 0.07F, 0.145F}, {-12, 0, 10}).Box({0.07F, 0.19F, 0.025F}, 0.008F);
    return {
        body.Build(), head.Build(), Wing(white.Shaded(0.9F), 0.23F), {0, 0.53F, 0.17F}, {0.19F, 0.5F, 0.02F}};
}

// One bool drives both transitions, so the pose lasts for as long as "StrikeAPose" is true and the
// idle clip returns once it is false.
AnimatorControllerPtr IdleAndPose(AnimationClip idle, AnimationClip pose) {
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Idle", std::move(idle)).State("Pose", std::move(pose));
    controller->Transition("Idle", "Pose", {When::True("StrikeAPose")})
        .Transition("Pose", "Idle", {When::False("StrikeAPose")});
    return controller;
}

/// Both limbs swing out from the body by that many degrees.
AnimationClip& Flap(AnimationClip& clip, float rest, float swing, float cycles) {
    // The left limb gets the negated angle because the limbs are two copies of one mesh on
    // opposite sides. A rest of 70 and a swing of 35 carry them between 35 and 105 degrees.
    clip.Turn("Right", [=](float t) { return Vector3{0, 0, rest + swing * Wave(t, cycles)}; });
    return clip.Turn("Left", [=](float t) { return Vector3{0, 0, -rest - swing * Wave(t, cycles)}; });
}

AnimatorControllerPtr BirdController() {
    auto waddle = AnimationClip::Loop(3);
    waddle.Turn("Torso", [](float t) { return Vector3{0, 4, 7} * Wave(t, 5); });
    // The head hangs from the torso and inherits its roll. Its -6 works against the torso's 7 at
    // the same five cycles, which leaves the face within about a degree of upright.
    waddle.Turn("Head", [](float t) { return Vector3{6 * Wave(t, 2), 24 * Wave(t), -6 * Wave(t, 5)}; });
    auto hop = AnimationClip::Loop(0.6F);
    // Half a sine is 0 at both ends of the clip and 1 in the middle, so the bird rises 0.16, lands
    // where the loop restarts and never dips into the ground.
    hop.Move("Torso", [](float t) { return Vector3::up * 0.16F * std::sin(t * pi); })
        .Turn("Head", Vector3{-18, 0, 10});
    return IdleAndPose(Flap(waddle, 6, 5, 5), Flap(hop, 70, 35, 3));
}

SceneObject& AddPart(SceneObject& parent, const char* name, const MeshPtr& mesh, Vector3 position = {},
                     Materials materials = {}) {
    return parent.AddChild(name, position).Add<MeshRenderer>(mesh, std::move(materials)).object();
}

// Only the position is mirrored, {0.19, y, z} to {-0.19, y, z}, and the mesh is used as it is. A
// limb must therefore look the same from either side.
void AddLimbs(SceneObject& torso, const MeshPtr& limb, Vector3 shoulder) {
    AddPart(torso, "Right", limb, shoulder);
    AddPart(torso, "Left", limb, Scale(shoulder, {-1, 1, 1}));
}

Animator& BuildBird(SceneObject& root, const Bird& bird) {
    static const AnimatorControllerPtr controller = BirdController();
    SceneObject& model = root.AddChild("Model");
    SceneObject& torso = AddPart(model, "Torso", bird.body);
    AddPart(torso, "Head", bird.head, bird.neck);
    AddLimbs(torso, bird.wing, bird.shoulder);
    // The animator sits on the model, above the parts that its clips move, and leaves the
    // transform of the root to others.
    return model.Add<Animator>(controller);
}

constexpr Colour sheet = Colour::Hex(0xF2F7FF);

/// A sheet with a scalloped hem, spectacles and a bow tie.
MeshPtr GhostMesh() {
    const Colour hem = Colour::Hex(0xB4CCF5);
    MeshBuilder mesh;
    mesh.Smooth().Glow(0.45F).Paint(hem, sheet);
    // The profile runs from the bottom to the top as radius and height. It starts and ends at
    // radius 0, which closes the sheet below and above.
    mesh.Lathe({{0, 0.06F},
                {0.4F, 0.06F},
                {0.36F, 0.35F},
                {0.33F, 0.72F},
                {0.28F, 0.91F},
                {0.16F, 1.03F},
                {0, 1.07F}},
               14);
    // Neighbouring balls are about 0.20 apart and 0.224 wide, so they overlap into an unbroken
    // hem. They reach out to 0.407, just past the sheet's 0.4.
    mesh.Paint(hem).Around(9, [&](int) { mesh.At({0, 0.07F, 0.295F}).Sphere(0.112F, 7); });
    AddEyes(mesh, {0.115F, 0.75F, 0.305F}, 0.042F);
    mesh.Paint(ink).At({0, 0.6F, 0.332F}, {}, {1, 0.8F, 0.35F}).Sphere(0.042F, 8);
    mesh.Mirrored([&](int) {
        mesh.Paint(blush).At({0.2F, 0.63F, 0.268F}, {0, 36, 0}, {1, 0.6F, 0.3F}).Sphere(0.05F, 6);
        // The rims share the eyes' x and y and stand slightly in front, so the two have to be
        // moved together.
        mesh.Paint(Colour::Hex(0xD9A033))
            .At({0.115F, 0.75F, 0.335F}, {90, 14, 0})
            .Torus(0.092F, 0.01F, 12, 4);
        mesh.Paint(Colour::Hex(0x7A5BC7))
            .At({0, 0.45F, 0.365F})
            .Plate({{0, 0}, {0.11F, 0.06F}, {0.11F, -0.06F}}, 0.03F);
    });
    return mesh.Build();
}

AnimatorControllerPtr GhostController() {
    auto drift = AnimationClip::Loop(2.6F);
    drift.Move("Torso", [](float t) { return Vector3::up * 0.08F * Wave(t); });
    drift.Turn("Torso", [](float t) { return Vector3{3, 0, 5 * Wave(t, 1, 0.25F)}; });
    auto boo = AnimationClip::Loop(0.8F);
    // Scaling the torso enlarges the arms with it, as they are its children. The size stays
    // between 1.04 and 1.16, so the ghost is always larger here than when idle.
    boo.Scale("Torso", [](float t) { return Vector3::one * (1.1F + 0.06F * Wave(t)); });
    return IdleAndPose(Flap(drift, 40, 12, 2), Flap(boo, 135, 20, 2));
}

}  // namespace

Animator& BuildDuck(SceneObject& root) {
    static const Bird duck = DuckMeshes();
    return BuildBird(root, duck);
}

Animator& BuildGoose(SceneObject& root) {
    static const Bird goose = GooseMeshes();
    return BuildBird(root, goose);
}

Animator& BuildGhost(SceneObject& root) {
    static const MeshPtr body = GhostMesh();
    static const MeshPtr arm =
        MeshBuilder().Smooth().Glow(0.45F).Paint(sheet).At({0, -0.11F, 0}).Capsule(0.07F, 0.3F).Build();
    static const AnimatorControllerPtr controller = GhostController();

    SceneObject& model = root.AddChild("Model");
    // The lift makes it float: the hem's lowest point rests at 0.35 + 0.07 - 0.112, about 0.31
    // above the root.
    SceneObject& torso = AddPart(model, "Torso", body, {0, 0.35F, 0});
    AddLimbs(torso, arm, {0.31F, 0.52F, 0.05F});
    const ParticleStyle wisps{.blend = Blend::Additive,
                              .colours = {Colour::Hex(0x9FD8FF)},
                              .rate = 7,
                              .duration = infinity,
                              .lifetime = {0.8F, 1.5F},
                              .size = {0.05F, 0.12F},
                              .speed = {0.05F, 0.25F},
                              .area = {0.8F, 0.2F, 0.8F}};
    // As a child of the torso the emitter follows the drifting. Its endless duration and
    // playOnEnable keep it going with no call from outside.
    torso.AddChild("Wisps").Add<ParticleSystem>(wisps).playOnEnable = true;
    return model.Add<Animator>(controller);
}

}  // namespace qs

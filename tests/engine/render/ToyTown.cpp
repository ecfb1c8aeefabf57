/*
 * Builds the camera, lawn and walking figure that the rendering tests put before the lens.
 * AddFigure joins one skinned mesh from Body, a skeleton of named child objects and a controller
 * from Walking. These agree only by numbers and names: bone and slot numbers in the mesh are
 * positions in the lists given to the renderer, and the clip finds its limbs by object name.
 */
#include "ToyTown.h"

#include "engine/core/Scene.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace qs::ToyTown {
namespace {

constexpr Colour wood = Colour::Hex(0x9C6B43);
constexpr Colour slate = Colour::Hex(0x3F4A63);

// Bones are 0 hips, 1 head, 2 and 3 legs, 4 and 5 arms, in the order of SetBones in AddFigure.
// Slots 0 to 8 index the materials listed there. Places are measured from the figure's feet, not
// from the bones.
MeshPtr Body() {
    MeshBuilder mesh;
    mesh.Smooth().Bone(0).Slot(7).At({0, 0.58F, 0}).Capsule(0.17F, 0.46F, 12);
    mesh.Slot(3).At({0, 0.42F, 0}).Sphere(0.165F, 10).Bone(1).Slot(0).At({0, 0.98F, 0}).Sphere(0.24F, 18);
    mesh.Mirrored([&](int side) {
        // The eyes name no slot and so take the one set last, 0 from the head. The paint goes back
        // to white afterwards, or it would tint the limbs that follow.
        mesh.Bone(1)
            .Paint(Colour::Hex(0x202030))
            .At({0.085F, 0.99F, 0.21F})
            .Sphere(0.03F, 6)
            .Paint(Colour::white);
        // Shared between the hips and the leg from y = 0.44 down to 0.3, so that the thigh bends
        // instead of breaking off.
        mesh.Bones(0, {0, 0.44F, 0}, 2 + side, {0, 0.3F, 0})
            .Slot(4)
            .At({0.08F, 0.3F, 0})
            .Capsule(0.072F, 0.26F);
        mesh.Bone(2 + side).Slot(2).At({0.08F, 0.12F, 0}).Cylinder(0.06F, 0.12F, 8);
        mesh.Slot(5).At({0.08F, 0.06F, 0}).Cylinder(0.056F, 0.07F, 8);
        mesh.Slot(1).At({0.08F, 0.04F, 0.03F}).Box({0.13F, 0.08F, 0.2F}, 0.03F);
        mesh.Bone(4 + side)
            .Push({0.17F, 0.72F, 0}, {0, 0, 18})
            .Slot(6)
            .At({0, -0.06F, 0})
            .Capsule(0.058F, 0.2F);
        mesh.Slot(8)
            .At({0, -0.2F, 0})
            .Capsule(0.048F, 0.18F)
            .Slot(0)
            .At({0, -0.3F, 0})
            .Sphere(0.055F, 8)
            .Pop();
    });
    // At y = 0.5 the shift equals the distance from the axis, so full weight doubles the girth
    // there. It fades to nothing at y = 0.2 and 0.8, which leaves feet and head alone.
    mesh.BlendShape("Stout",
                    [](Vector3 at) { return at.WithY(0) * SmoothStep(0.3F, 0, std::abs(at.y - 0.5F)); });
    return mesh.Build();
}

AnimatorControllerPtr Walking() {
    auto walk = AnimationClip::Loop(0.8F);
    // Opposite signs make the legs alternate, and each arm swing against the leg on its own side.
    for (const auto& [limb, swing] :
         {std::pair{"RightLeg", 35}, {"LeftLeg", -35}, {"RightArm", -40}, {"LeftArm", 40}})
        walk.Turn(limb, [swing](float t) { return Vector3{Wave(t) * float(swing), 0, 0}; });
    // Two waves in a loop, one bob for each step.
    walk.Move("Hips", [](float t) { return Vector3{0, Wave(t, 2) * 0.015F, 0}; });
    auto controller = std::make_shared<AnimatorController>();
    // At speed 0 an empty clip leaves the figure at rest, and speeds between 0 and 1 mix it with
    // the walk.
    controller->Blend("Move", "Speed", {{0, AnimationClip::Loop(2)}, {1, walk}});
    return controller;
}

}  // namespace

Camera& AddCamera(Vector3 position, Vector3 target) {
    SceneObject& object = CreateObject("Camera");
    object.SetPosition(position);
    object.LookAt(target);
    return object.Add<Camera>();
}

void AddLawn(SceneObject& parent) {
    AddScenery(parent, "Lawn", MeshBuilder().Paint(Colour::Hex(0x86CB5E)).Tile({700, 700}).Build())
        .castShadows = false;
}

SceneObject& AddFigure(Vector3 position, Colour shirt) {
    // Built on the first call and shared by all figures, while the materials below are made anew
    // for each one.
    static const MeshPtr body = Body();
    static const MeshPtr hat =
        MeshBuilder().Cylinder(0.3F, 0.03F, 14, 0.01F).Cylinder(0.18F, 0.17F, 14, 0.04F).Build();
    static const MeshPtr hair =
        MeshBuilder().Smooth().Paint(wood).At({0, 0.24F, -0.04F}).Sphere(0.235F, 12).Build();
    static const MeshPtr ring = MeshBuilder().Tile({1.6F, 1.6F}).Build();
    static const AnimatorControllerPtr walking = Walking();

    SceneObject& root = CreateObject("Figure");
    root.SetPosition(position);
    // The clip looks for these child names. A renamed limb would no longer move.
    SceneObject& hips = root.AddChild("Hips", {0, 0.4F, 0});
    SceneObject& head = hips.AddChild("Head", {0, 0.38F, 0});
    const MaterialPtr skin = Material::Lit(Colour::Hex(0xF2BE98));
    const MaterialPtr top = Material::Lit(shirt);
    const MaterialPtr dark = Material::Lit(slate);
    const MaterialPtr white = Material::Lit();
    // The order of both lists is fixed by the numbers in Body. The shirt colour, for example,
    // fills slots 6 and 7, the sleeves and the trunk.
    root.Add<SkinnedMeshRenderer>(body, Materials{skin, white, dark, dark, dark, white, top, top, skin})
        .SetBones({&hips, &head, &hips.AddChild("RightLeg", {0.08F, 0, 0}),
                   &hips.AddChild("LeftLeg", {-0.08F, 0, 0}), &hips.AddChild("RightArm", {0.17F, 0.32F, 0}),
                   &hips.AddChild("LeftArm", {-0.17F, 0.32F, 0})});
    head.AddChild("Hat", {0, 0.36F, 0}).Add<MeshRenderer>(hat, Materials{top});
    // It needs no material of its own, as its colour is painted on the mesh.
    head.AddChild("Hair").Add<MeshRenderer>(hair);
    root.AddChild("Ring", {0, 0.03F, 0}).Add<MeshRenderer>(ring, Materials{Material::Ring(shirt)});
    root.Add<BlobShadow>();
    root.Add<Animator>(walking);
    return root;
}

}  // namespace qs::ToyTown

#include "ToyTown.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace qs::ToyTown {
namespace {

constexpr Colour cream = Colour::Hex(0xFBEFD9);
constexpr Colour wood = Colour::Hex(0x9C6B43);
constexpr Colour slate = Colour::Hex(0x3F4A63);

MeshPtr House(Colour roof) {
    MeshBuilder mesh;
    mesh.Paint(cream.Shaded(0.88F), cream).Block({7, 5.4F, 6}, 0.12F);
    mesh.Paint(roof).At({0, 5.3F, 0}).Roof({8, 2.4F, 7}, 1).At({2, 6, 1}).Block({0.8F, 2, 0.8F}, 0.08F);
    mesh.Around(2, [&](int) {
        for (int i = 0; i < 6; ++i) {
            mesh.Push({float(i % 3 - 1) * 2.1F, i < 3 ? 1.6F : 4, -3}).Paint(Colour::white);
            mesh.Box({1.3F, 1.4F, 0.16F}, 0.04F).Paint(Colour::Hex(0x7CC4E8)).NightGlow();
            mesh.At({0, 0, -0.09F}).Panel({1, 1.1F}).Pop();
        }
    });
    return mesh.Build();
}

MeshPtr Tree() {
    MeshBuilder mesh;
    mesh.Paint(wood).Cone(0.26F, 2, 6, 0.16F).Paint(Colour::Hex(0x3F9B4F), Colour::Hex(0x8FD460));
    return mesh.At({0, 2.7F, 0}).Ico(1.35F, 1, 0.1F).At({0.8F, 2, 0.3F}).Ico(0.8F, 0, 0.1F, 1).Build();
}

MeshPtr Lamp() {
    MeshBuilder mesh;
    mesh.Paint(slate)
        .Cylinder(0.16F, 0.4F, 8, 0.06F)
        .Cylinder(0.06F, 2.8F, 6)
        .At({0, 3.2F, 0})
        .Cone(0.36F, 0.25F, 6);
    return mesh.Paint(cream).NightGlow().At({0, 2.8F, 0}).Cone(0.14F, 0.4F, 6, 0.25F).Build();
}

MeshPtr Body() {
    MeshBuilder mesh;
    mesh.Smooth().Bone(0).Slot(7).At({0, 0.58F, 0}).Capsule(0.17F, 0.46F, 12);
    mesh.Slot(3).At({0, 0.42F, 0}).Sphere(0.165F, 10).Bone(1).Slot(0).At({0, 0.98F, 0}).Sphere(0.24F, 18);
    mesh.Mirrored([&](int side) {
        mesh.Bone(1)
            .Paint(Colour::Hex(0x202030))
            .At({0.085F, 0.99F, 0.21F})
            .Sphere(0.03F, 6)
            .Paint(Colour::white);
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
    mesh.BlendShape("Stout",
                    [](Vector3 at) { return at.WithY(0) * SmoothStep(0.3F, 0, std::abs(at.y - 0.5F)); });
    return mesh.Build();
}

AnimatorControllerPtr Walking() {
    auto walk = AnimationClip::Loop(0.8F);
    for (const auto& [limb, swing] :
         {std::pair{"RightLeg", 35}, {"LeftLeg", -35}, {"RightArm", -40}, {"LeftArm", 40}})
        walk.Turn(limb, [swing](float t) { return Vector3{Wave(t) * float(swing), 0, 0}; });
    walk.Move("Hips", [](float t) { return Vector3{0, Wave(t, 2) * 0.015F, 0}; });
    auto controller = std::make_shared<AnimatorController>();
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

void AddStreets(SceneObject& parent, int blocks) {
    const std::array houses{House(Colour::Hex(0xE8684F)), House(Colour::Hex(0x4F8FD8)),
                            House(Colour::Hex(0xF2B544))};
    const MeshPtr tree = Tree();
    const MeshPtr lamp = Lamp();
    const MeshPtr flower = MeshBuilder().Paint(Colour::Hex(0xFF8FB0)).At({0, 0.1F, 0}).Ico(0.12F, 0).Build();
    const MeshPtr paving =
        MeshBuilder().Paint(Colour::Hex(0xEBD9B8)).Block({16, 0.02F, 3}).Block({3, 0.021F, 16}).Build();
    for (int x = -blocks; x <= blocks; ++x) {
        for (int z = -blocks; z <= blocks; ++z) {
            const Vector3 crossing{float(x) * 16, 0, float(z) * 16};
            AddScenery(parent, "Paving", paving, crossing);
            SceneObject& post = AddScenery(parent, "Lamp", lamp, crossing + Vector3{2, 0, 2}).object();
            post.AddChild("Light", {0, 2.9F, 0}).Add<Light>().onlyAtNight = true;
            const auto inBlock = [&] {
                return crossing + Vector3{Random::Float(2, 14), 0, Random::Float(2, 14)};
            };
            for (int i = 0; i < 18; ++i) AddScenery(parent, "Flower", flower, inBlock());
            if ((x == 0 || x == -1) && (z == 0 || z == -1)) continue;
            AddScenery(parent, "House", Random::Pick(houses), crossing + Vector3{8, 0, 8});
            for (const Vector3 place : {Vector3{3, 0, 13}, Vector3{13.3F, 0, 3}, Vector3{13, 0, 13}})
                AddScenery(parent, "Tree", tree, crossing + place, Random::Float(0, 360));
        }
    }
}

SceneObject& AddFigure(Vector3 position, Colour shirt) {
    static const MeshPtr body = Body();
    static const MeshPtr hat =
        MeshBuilder().Cylinder(0.3F, 0.03F, 14, 0.01F).Cylinder(0.18F, 0.17F, 14, 0.04F).Build();
    static const MeshPtr hair =
        MeshBuilder().Smooth().Paint(wood).At({0, 0.24F, -0.04F}).Sphere(0.235F, 12).Build();
    static const MeshPtr ring = MeshBuilder().Tile({1.6F, 1.6F}).Build();
    static const AnimatorControllerPtr walking = Walking();

    SceneObject& root = CreateObject("Figure");
    root.SetPosition(position);
    SceneObject& hips = root.AddChild("Hips", {0, 0.4F, 0});
    SceneObject& head = hips.AddChild("Head", {0, 0.38F, 0});
    const MaterialPtr skin = Material::Lit(Colour::Hex(0xF2BE98));
    const MaterialPtr top = Material::Lit(shirt);
    const MaterialPtr dark = Material::Lit(slate);
    const MaterialPtr white = Material::Lit();
    root.Add<SkinnedMeshRenderer>(body, Materials{skin, white, dark, dark, dark, white, top, top, skin})
        .SetBones({&hips, &head, &hips.AddChild("RightLeg", {0.08F, 0, 0}),
                   &hips.AddChild("LeftLeg", {-0.08F, 0, 0}), &hips.AddChild("RightArm", {0.17F, 0.32F, 0}),
                   &hips.AddChild("LeftArm", {-0.17F, 0.32F, 0})});
    head.AddChild("Hat", {0, 0.36F, 0}).Add<MeshRenderer>(hat, Materials{top});
    head.AddChild("Hair").Add<MeshRenderer>(hair);
    root.AddChild("Ring", {0, 0.03F, 0}).Add<MeshRenderer>(ring, Materials{Material::Ring(shirt)});
    root.Add<BlobShadow>();
    root.Add<Animator>(walking);
    return root;
}

}  // namespace qs::ToyTown

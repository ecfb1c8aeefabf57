/*
 * Assembles a figure: a skinned body, the skeleton that moves it, the sockets that a wardrobe and
 * held things hang on, and an animator picked by role. BuildFigure makes the bones first, because
 * the renderers, the sockets and the animator's clips all refer to them. One bone list, in the
 * order of the bone indices, serves both body and medal, so the two move as one.
 */
#include "campus/figure/Figure.h"

#include "campus/figure/Anatomy.h"
#include "campus/figure/BodyMesh.h"
#include "campus/figure/FigureAnimators.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "player/wardrobe/UpdateSkinnedMeshes.h"

namespace qs {
namespace {

using namespace anatomy;

std::vector<SceneObject*> BuildSkeleton(SceneObject& model) {
    std::vector<SceneObject*> bones(BoneCount);
    std::array<Vector3, BoneCount> places;
    const auto add = [&](int bone, int parent, Vector3 place) {
        // Places are measured from the model, and a child is offset by the difference from its
        // parent. The parent must therefore be added first, or its pointer is null and its place
        // unset.
        places[bone] = place;
        bones[bone] = &bones[parent]->AddChild(boneNames[bone], place - places[parent]);
    };
    places[Hips] = hips;
    bones[Hips] = &model.AddChild(boneNames[Hips], hips);
    add(Chest, Hips, waist);
    add(Head, Chest, neck);
    add(Eyes, Head, headCentre + OnHead(0, eyePitch));
    // Pivots at the head's centre, unlike eyes and mouth, so turning this bone carries the brows
    // around the skull.
    add(Brows, Head, headCentre);
    add(Mouth, Head, headCentre + OnHead(0, mouthPitch, 0.005F));
    // Side 0 is the right, at positive x. Arm + side and its like rely on each left bone following
    // its right one directly.
    for (const int side : {0, 1}) {
        const Vector3 mirror{side == 0 ? 1.0F : -1.0F, 1, 1};
        add(Arm + side, Chest, Scale(shoulder, mirror));
        add(Forearm + side, Arm + side, Scale(elbow, mirror));
        add(Thigh + side, Hips, Scale(thigh, mirror));
        add(Shin + side, Thigh + side, Scale(knee, mirror));
        add(Foot + side, Shin + side, Scale(ankle, mirror));
    }
    return bones;
}

/// It rests on the chest, wherever the body's shape puts that.
void AddMedal(SceneObject& model, SkinnedMeshRenderer& body, const std::vector<SceneObject*>& bones) {
    // Built once, for the first podium figure, and then shared.
    static const MeshPtr medal = [] {
        MeshBuilder mesh;
        mesh.Bone(Chest).Smooth(40).Paint(Colour::white).Mirrored([&](int) {
            mesh.Tube({{0.085F, 0.69F, 0.05F}, {0.055F, 0.64F, 0.112F}, {0, 0.57F, 0.13F}}, 0.012F, 4);
        });
        mesh.Paint(Colour::Hex(0xFFC53D))
            .At({0, 0.54F, 0.128F}, {86, 0, 0})
            .Cylinder(0.05F, 0.018F, 12, 0.006F);
        for (const auto& [shape, outwards] :
             {std::pair{"Slim", -0.022F}, {"Full", 0.055F}, {"Curved", -0.035F}})
            mesh.BlendShape(shape, [=](Vector3 point) {
                // The ribbon's upper ends at 0.69 stay put, and the shift is full at 0.56: for
                // "Full", a point at 0.625 moves forward by half of 0.055.
                return Vector3::forward * outwards * InverseLerp(0.69F, 0.56F, point.y);
            });
        return mesh.Build();
    }();
    SceneObject& object = model.AddChild("Medal");
    auto& shape = object.Add<UpdateSkinnedMeshes>();
    shape.sourceRenderer = body;
    shape.targetRenderer = object.Add<SkinnedMeshRenderer>(medal);
    shape.targetRenderer->SetBones(bones);
}

}  // namespace

Figure BuildFigure(SceneObject& root, FigureRole role) {
    SceneObject& model = root.AddChild("Figure");
    auto& mesh = model.AddChild("Body").Add<SkinnedMeshRenderer>(BodyMesh());
    const auto bones = BuildSkeleton(model);
    mesh.SetBones(bones);
    if (role == FigureRole::Podium) AddMedal(model, mesh, bones);

    auto& rig = root.Add<SkeletonConnections>();
    // The head bone pivots at the neck, so the socket is moved up to the head's centre.
    rig.headBone = bones[Head]->AddChild("Head socket", headCentre - neck);
    rig.headBone->SetLocalScale(Vector3::one * socketScale);
    rig.chestBone = bones[Chest];
    // A child of the forearm, which pivots at the elbow; hence the offset from there to the hand.
    rig.rightHandBone = bones[Forearm]->AddChild(gripName, hand - elbow);
    return {model, mesh, model.Add<Animator>(FigureAnimator(role)), rig, *bones[Foot + 1], *bones[Foot]};
}

}  // namespace qs

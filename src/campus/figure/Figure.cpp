#include "campus/figure/Figure.h"

#include "campus/figure/Anatomy.h"
#include "campus/figure/BodyMesh.h"
#include "campus/figure/FigureAnimators.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/wardrobe/SkeletonConnections.h"

namespace qs {
namespace {

using namespace anatomy;

std::vector<SceneObject*> BuildSkeleton(SceneObject& model) {
    std::vector<SceneObject*> bones(BoneCount);
    std::array<Vector3, BoneCount> places;
    const auto add = [&](int bone, int parent, Vector3 place) {
        places[bone] = place;
        bones[bone] = &bones[parent]->AddChild(boneNames[bone], place - places[parent]);
    };
    places[Hips] = hips;
    bones[Hips] = &model.AddChild(boneNames[Hips], hips);
    add(Chest, Hips, waist);
    add(Head, Chest, neck);
    add(Eyes, Head, headCentre + OnHead(0, eyePitch));
    add(Brows, Head, headCentre);
    add(Mouth, Head, headCentre + OnHead(0, mouthPitch, 0.005F));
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

}  // namespace

Figure BuildFigure(SceneObject& root, FigureRole role) {
    SceneObject& model = root.AddChild("Figure");
    auto& mesh = model.AddChild("Body").Add<SkinnedMeshRenderer>(BodyMesh());
    const auto bones = BuildSkeleton(model);
    mesh.SetBones(bones);

    auto& rig = root.Add<SkeletonConnections>();
    rig.headBone = bones[Head]->AddChild("Head socket", headCentre - neck);
    rig.headBone->SetLocalScale(Vector3::one * socketScale);
    rig.chestBone = bones[Chest];
    rig.rightHandBone = bones[Forearm]->AddChild(gripName, hand - elbow);
    return {model, mesh, model.Add<Animator>(FigureAnimator(role)), rig, *bones[Foot + 1], *bones[Foot]};
}

}  // namespace qs

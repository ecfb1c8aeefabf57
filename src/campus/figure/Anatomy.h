#pragma once

#include "engine/render/MeshBuilder.h"

/// The figure's measurements, which its mesh, its skeleton, its poses and its wardrobe all go by.
/// Places are metres from the point between its soles; paired parts are given for the right side.
namespace qs::anatomy {

constexpr Vector3 hips{0, 0.36F, 0};
constexpr Vector3 waist{0, 0.43F, 0};
constexpr Vector3 neck{0, 0.71F, 0};
constexpr Vector3 headCentre{0, 0.945F, 0};
constexpr Vector3 headRadii{0.262F, 0.238F, 0.244F};
constexpr Vector3 shoulder{0.158F, 0.645F, 0};
constexpr Vector3 elbow{0.158F, 0.505F, 0};
constexpr Vector3 hand{0.158F, 0.355F, 0};
constexpr Vector3 thigh{0.074F, 0.35F, 0};
constexpr Vector3 knee{0.074F, 0.21F, 0};
constexpr Vector3 ankle{0.074F, 0.07F, 0};

// On the face, in degrees round from the nose and up from the head's equator.
constexpr float eyeYaw = 22;
constexpr float eyePitch = -4;
constexpr float browPitch = 14;
constexpr float mouthPitch = -22;

/// The dresser lifts a hat by 0.1 to sit on hair. Pieces hang on a socket of this scale, which makes that
/// the thickness of our hair.
constexpr float socketScale = 0.25F;

/// In the order of the mesh's bone numbers. Each bone of the left side follows its twin.
enum Bone {
    Hips,
    Chest,
    Head,
    Eyes,
    Brows,
    Mouth,
    Arm,
    Forearm = Arm + 2,
    Thigh = Forearm + 2,
    Shin = Thigh + 2,
    Foot = Shin + 2,
    BoneCount = Foot + 2,
};

constexpr const char* boneNames[BoneCount]{
    "Hips",       "Chest",     "Head",          "Eyes",         "Brows",       "Mouth",
    "Right arm",  "Left arm",  "Right forearm", "Left forearm", "Right thigh", "Left thigh",
    "Right shin", "Left shin", "Right foot",    "Left foot",
};
constexpr const char* gripName = "Grip";

/// A point of the head's surface, `lift` metres off the skin and measured from the head's centre.
inline Vector3 OnHead(float yaw, float pitch, float lift = 0) {
    return Scale(Quaternion::Euler({-pitch, yaw, 0}) * Vector3::forward, headRadii + Vector3::one * lift);
}

}  // namespace qs::anatomy

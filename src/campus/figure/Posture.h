#pragma once

#include "engine/animation/AnimationClip.h"

namespace qs {

/// The whole figure at one moment, in the terms one would use to direct a person. Angles are degrees: a
/// positive pitch nods or leans forward, and a positive yaw turns to the figure's right.
struct Posture {
    /// Both sides are written as if they were the right one: +x points away from the body.
    struct Side {
        Vector3 hand{0.235F, 0.37F, 0.02F};  ///< Where it would be with the chest at rest.
        Vector3 elbowTowards{0.5F, -0.3F, -1};
        float stride = 0;  ///< The thigh, forwards.
        float spread = 2;  ///< The thigh, outwards.
        float knee = 0;
        float toe = 0;  ///< How far the sole points down from level.
    };

    Vector3 shift;  ///< Of the hips.
    Vector3 hips;
    Vector3 chest;
    Vector3 head;
    Side right;
    Side left;
    float gripYaw = 0;  ///< What the right hand holds stays upright, and faces this way.
    float eyes = 1;     ///< 0 is shut.
    float brows = 0;    ///< Raised by this many degrees.
    float smile = 1;    ///< The mouth's width.
    float open = 0.8F;  ///< The mouth's height.

    Posture& Hands(Vector3 place);
    /// Bends both knees and keeps the soles where they are.
    Posture& Crouch(float degrees);
};

/// What a clip moves; the rest is left to the layers below it.
namespace parts {
constexpr int legs = 1;
constexpr int trunk = 2;
constexpr int rightArm = 4;
constexpr int leftArm = 8;
constexpr int face = 16;
constexpr int arms = rightArm | leftArm;
constexpr int upperBody = trunk | arms | face;
constexpr int all = legs | upperBody;
}  // namespace parts

/// A movement: the posture at each time from 0 to 1.
struct Motion {
    float seconds;
    Posture (*at)(float time);

    AnimationClip Loop(int moved = parts::all) const;
    AnimationClip Once(int moved = parts::all) const;
};

/// Rises from 0 to 1 between the first two times, and falls back between the last two.
inline float Swell(float time, float start, float full, float fading, float end) {
    return SmoothStep(start, full, time) - SmoothStep(fading, end, time);
}

}  // namespace qs

/*
 * Turns a Motion, a function from time to Posture, into animation clips for the figure's bones.
 * Loop and Once choose the kind of clip, and WithTracks adds tracks for the parts named in the
 * `moved` bits, leaving the others without any. Arms are given by where the hand goes and solved
 * by Reach, while legs, trunk and face use their angles and sizes directly.
 */
#include "campus/figure/Posture.h"

#include "campus/figure/Anatomy.h"

namespace qs {
namespace {

using namespace anatomy;

struct ArmTurns {
    Quaternion upper;
    Quaternion lower;
};

/// Bends the arm so that the hand comes to its place, or as near as it can.
ArmTurns Reach(const Posture::Side& side) {
    constexpr float upperLength = shoulder.y - elbow.y;
    constexpr float lowerLength = elbow.y - hand.y;
    const Vector3 direction = (side.hand - shoulder).Normalized();
    // The lower limit keeps the division below away from zero; the upper one stops 2 mm short of a
    // straight arm, so the elbow keeps a slight bend when the hand's place is out of reach.
    const float distance = Clamp(Distance(side.hand, shoulder), 0.06F, upperLength + lowerLength - 0.002F);
    // Law of cosines: how far along the line from shoulder to hand the elbow lies. With equal
    // lengths it is half the distance. `aside` is then its offset from that line, towards
    // elbowTowards.
    const float along =
        (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0F));
    const Vector3 toElbow =
        direction * along + ProjectOnPlane(side.elbowTowards, direction).Normalized() * aside;

    const Quaternion upper = Quaternion::FromTo(Vector3::down, toElbow);
    // The forearm hangs from the upper arm, so its direction is first brought into the upper arm's
    // frame.
    return {upper, Quaternion::FromTo(Vector3::down, upper.Inverse() * (direction * distance - toElbow))};
}

AnimationClip WithTracks(AnimationClip clip, Posture (*at)(float), int moved) {
    const auto turn = [&](int bone, auto degrees) {
        clip.Turn(boneNames[bone], [&](float time) { return degrees(at(time)); });
    };
    if (moved & parts::legs) {
        clip.Move(boneNames[Hips], [&](float time) { return at(time).shift; });
        turn(Hips, [](const Posture& posture) { return posture.hips; });
    }
    if (moved & parts::trunk) {
        turn(Chest, [](const Posture& posture) { return posture.chest; });
        turn(Head, [](const Posture& posture) { return posture.head; });
    }
    if (moved & parts::face) {
        turn(Brows, [](const Posture& posture) { return Vector3{-posture.brows, 0, 0}; });
        clip.Scale(boneNames[Eyes], [&](float time) { return Vector3{1, at(time).eyes, 1}; });
        clip.Scale(boneNames[Mouth], [&](float time) {
            const Posture posture = at(time);
            return Vector3{posture.smile, posture.open, posture.open};
        });
    }
    if (moved & parts::rightArm) {
        clip.Turn(gripName, [&](float time) {
            const auto [upper, lower] = Reach(at(time).right);
            // Undoes the turns of the arm, so that what is held keeps just its own yaw however the
            // arm bends.
            return ((upper * lower).Inverse() * Quaternion::Yaw(at(time).gripYaw)).EulerAngles();
        });
    }
    for (const int side : {0, 1}) {
        const auto turnSide = [&](int bone, auto degrees) {
            // A left bone must directly follow its right one in the numbering. Left limbs are
            // worked out as right ones and then mirrored, which keeps the pitch and reverses yaw
            // and roll.
            turn(bone + side, [&](const Posture& posture) {
                return side == 0 ? degrees(posture.right) : Scale(degrees(posture.left), {1, -1, -1});
            });
        };
        using Side = Posture::Side;
        if (moved & (side == 0 ? parts::rightArm : parts::leftArm)) {
            turnSide(Arm, [](const Side& limbs) { return Reach(limbs).upper.EulerAngles(); });
            turnSide(Forearm, [](const Side& limbs) { return Reach(limbs).lower.EulerAngles(); });
        }
        if (moved & parts::legs) {
            turnSide(Thigh, [](const Side& leg) { return Vector3{-leg.stride, 0, leg.spread}; });
            turnSide(Shin, [](const Side& leg) { return Vector3{leg.knee, 0, 0}; });
            turnSide(Foot, [](const Side& leg) {
                // Cancels thigh and shin: -stride + knee + (stride - knee + toe) leaves toe, so
                // the sole is level at 0.
                return Vector3{leg.stride - leg.knee + leg.toe, 0, -leg.spread};
            });
        }
    }
    return clip;
}

}  // namespace

Posture& Posture::Hands(Vector3 place) {
    // One place serves both hands, since each side is written as if it were the right.
    right.hand = left.hand = place;
    return *this;
}

Posture& Posture::Crouch(float degrees) {
    for (Side* side : {&right, &left}) {
        side->stride += degrees;
        side->knee += 2 * degrees;
    }
    // At 30 degrees from standing, the thigh leans 30 forward and the shin 30 back, so the hips
    // sink by 1 - 0.866 = 0.134 of the leg's length. The drop does not take account of a stride or
    // bend that was there before.
    shift.y -= (thigh.y - ankle.y) * (1 - std::cos(Radians(degrees)));
    return *this;
}

AnimationClip Motion::Loop(int moved) const { return WithTracks(AnimationClip::Loop(seconds), at, moved); }

AnimationClip Motion::Once(int moved) const { return WithTracks(AnimationClip::Once(seconds), at, moved); }

}  // namespace qs

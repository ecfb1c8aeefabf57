/*
 * Holds the motions that express something: emotes, the poses of NPCs and of the podium, and
 * gestures of a single arm. As with the gaits, a function gets the elapsed fraction of its motion
 * and returns a Posture; waves supply the rhythm, and swells or smooth steps the phases. A side's
 * x points outwards on either side, so one set of numbers can serve both hands. Assigning a whole
 * side discards what it held, so Crouch comes last.
 */
#include "campus/figure/Motions.h"

namespace qs::motions {
namespace {

// The elbow points out and a little back, as the figure faces +z.
constexpr Posture::Side onHip{.hand = {0.185F, 0.45F, 0.03F}, .elbowTowards = {1, 0, -0.4F}};
constexpr Vector3 elbowDown{0.6F, -1, -0.2F};
constexpr float beaming = 0.2F;  ///< Eyes squeezed by a smile.

Posture Waving(float t) {
    Posture p{.hips = {0, 0, 3},
              .chest = {0, -6, 7},
              .head = {-4, 4, 7},
              .brows = 3,
              .smile = 1.15F,
              .open = 1.25F};
    // The hand sinks as it moves out, from (0.305, 0.85) to (0.415, 0.79), so it follows an arc
    // around the elbow rather than a level line.
    p.right = {.hand = {0.36F + Wave(t, 4) * 0.055F, 0.82F - Wave(t, 4) * 0.03F, 0.1F},
               .elbowTowards = elbowDown};
    return p.Crouch(8 + Wave(t, 4) * 4);
}

Posture Clap(float t) {
    // Folding three and a half waves upwards makes seven claps, with the hands together at both
    // ends.
    const float apart = std::abs(Wave(t, 3.5F));
    Posture p{.chest = {3 - apart * 3, 0, 0},
              .head = {-5, 0, Wave(t) * 6},
              .brows = 3,
              .smile = 1.15F,
              .open = 1.2F};
    return p.Hands({0.045F + apart * 0.11F, 0.6F, 0.22F}).Crouch(16 - apart * 8);
}

Posture Cheer(float t) {
    const float hop = Wave(t, 3, 0.25F);
    // The upper half of the wave is the jump, up to 0.2 m high; the lower half goes to Crouch at
    // the end, which bends the knees for the next one.
    const float up = std::max(hop, 0.0F);
    Posture p{.shift = {0, up * 0.2F, 0}, .chest = {-hop * 6, 0, 0}, .head = {-6 - up * 8, 0, 0}};
    p.right = p.left = {.hand = {0.36F, 0.78F + hop * 0.09F, 0.08F},
                        .elbowTowards = elbowDown,
                        .spread = 2 + up * 14,
                        .knee = up * 30,
                        .toe = up * 40};
    p.eyes = beaming;
    p.smile = 1.25F;
    p.open = 1.7F;
    return p.Crouch(std::max(-hop, 0.0F) * 36);
}

Posture Dance(float t) {
    const float sway = Wave(t, 4);
    // One full turn within 0.7 seconds. It ends at 360, the same heading as 0, so nothing has to
    // unwind as the dance ends.
    const float spin = SmoothStep(0.7F, 0.88F, t) * 360;
    Posture p{
        .shift = {sway * 0.035F, 0, 0}, .hips = {0, spin + sway * 14, sway * 7}, .smile = 1.2F, .open = 1.2F};
    p.chest = {3, sway * -10, sway * -14};
    p.head = {Wave(t, 8) * 6 - 3, 0, sway * 11};
    // The two hands take the sway with opposite signs, and so do the legs: one hand rises as the
    // other sinks.
    p.right = {
        .hand = {0.34F, 0.66F - sway * 0.17F, 0.13F}, .elbowTowards = elbowDown, .spread = 9 - sway * 13};
    p.left = {
        .hand = {0.34F, 0.66F + sway * 0.17F, 0.13F}, .elbowTowards = elbowDown, .spread = 9 + sway * 13};
    return p.Crouch(20 + Wave(t, 8, 0.25F) * 12);
}

Posture Laugh(float t) {
    // Leans back laughing at first, then folds over: the chest goes from -12 to 20 degrees and
    // returns by the end.
    const float doubledUp = Swell(t, 0.45F, 0.6F, 0.8F, 1);
    const float shake = Wave(t, 10);
    Posture p{.chest = {doubledUp * 32 - 12 + shake * 3, 0, 0},
              .head = {doubledUp * 14 - 14 + shake * 2, 0, 0}};
    p.right = p.left = {.hand = {0.09F, 0.47F, 0.15F}, .elbowTowards = {1, 0, 0}, .spread = 5};
    p.eyes = beaming;
    p.brows = 4;
    p.smile = 1.25F;
    p.open = 1.55F + shake * 0.3F;
    return p.Crouch(12 + doubledUp * 12 + shake * 4);
}

/// Hands to the heart, then flung wide to send it.
Posture Heart(float t) {
    const float sent = SmoothStep(0.55F, 0.7F, t);
    // Fades out as the heart is sent, so the body is steady once the arms are wide.
    const float sway = Wave(t, 2) * (1 - sent);
    Posture p{.hips = {0, sway * 12, 0},
              .chest = {4 - sent * 9, 0, sway * 4},
              .head = {3 - sent * 9, 0, sway * 9 + 5}};
    p.Hands(Lerp(Vector3{0.045F, 0.6F, 0.17F}, Vector3{0.37F, 0.7F, 0.17F}, sent));
    // Set one by one, since assigning whole sides here would undo the hands placed just above.
    p.right.elbowTowards = p.left.elbowTowards = elbowDown;
    p.left.knee = sent * 70;
    p.left.toe = sent * 80;
    // The smile's squeezed eyes open as the arms do. The pose then stays flung wide to the end,
    // and the animator's fade brings the figure back.
    p.eyes = Lerp(beaming, 1, sent);
    p.open = Lerp(0.55F, 1.25F, sent);
    return p;
}

Posture Think(float t) {
    Posture p{.hips = {0, 0, -3}, .chest = {2, 0, 4}, .head = {-8, -14 + Wave(t) * 7, -10}, .left = onHip};
    p.right = {.hand = {0.085F, 0.725F + Wave(t, 5) * 0.007F, 0.2F}, .elbowTowards = elbowDown};
    // Negative halves of the wave are cut off, so the foot rests between taps: five in 2.8
    // seconds.
    p.left.toe = std::max(Wave(t, 5), 0.0F) * -22;
    p.brows = 4;
    p.smile = 0.5F;
    p.open = 0.4F;
    return p;
}

Posture Bow(float t) {
    const float low = Swell(t, 0.1F, 0.38F, 0.62F, 0.92F);
    // Hips, chest and head add up to a bow of 50 degrees, and the hips move back by 0.04 to
    // balance it.
    Posture p{.shift = {0, 0, low * -0.04F},
              .hips = {low * 20, 0, 0},
              .chest = {low * 24, 0, 0},
              .head = {low * 6, 0, 0}};
    p.right = {
        .hand = {0.02F, 0.5F, 0.16F}, .elbowTowards = {1, -0.3F, 0.4F}, .stride = low * 28, .toe = low * -20};
    p.left = {
        .hand = {0.27F + low * 0.13F, 0.42F + low * 0.14F, -0.1F}, .stride = low * 28, .toe = low * -20};
    p.eyes = Lerp(1, beaming, low);
    return p;
}

Posture ThrowHat(float t) {
    // Three phases that overlap slightly: the wind-up is over by 0.25, the arm flies from 0.18,
    // and the gaze follows the hat from 0.2. The animator's cue "Hat thrown" relies on this
    // timing.
    const float wound = Swell(t, 0, 0.14F, 0.17F, 0.25F);
    const float flung = Swell(t, 0.18F, 0.27F, 0.5F, 0.8F);
    const float watching = Swell(t, 0.2F, 0.32F, 0.8F, 1);
    // The two middle times are equal, so the hop peaks at 0.29 without hanging in the air.
    Posture p{.shift = {0, Swell(t, 0.2F, 0.29F, 0.29F, 0.4F) * 0.14F, 0}, .brows = watching * 4};
    p.chest = {wound * 12 - watching * 9, 0, flung * 9};
    p.head = {wound * 10 - watching * 24, 0, 0};
    p.right = {.hand = Lerp(Vector3{0.27F, 0.78F, 0.18F}, Vector3{0.35F, 0.88F, 0.06F}, flung),
               .elbowTowards = elbowDown};
    p.left.hand = {0.33F, 0.45F, -0.04F};
    p.open = 0.8F + watching * 0.7F;
    return p.Crouch(wound * 34);
}

Posture Explain(float t) {
    // The height waves twice for each sideways wave, so the hand draws loops instead of going to
    // and fro. The left arm is all that the animator takes from this.
    return {.left = {.hand = {0.28F + Wave(t) * 0.05F, 0.55F + Wave(t, 2) * 0.03F, 0.17F},
                     .elbowTowards = elbowDown}};
}

Posture Sketch(float t) {
    return {.right = {.hand = {0.17F + Wave(t, 2) * 0.05F, 0.62F + Wave(t, 3) * 0.04F, 0.24F},
                      .elbowTowards = elbowDown}};
}

Posture Heroic(float t) {
    Posture p{
        .chest = {-7 + Wave(t), 10, 0}, .head = {-6, -16, 0}, .right = onHip, .left = onHip, .smile = 1.2F};
    // onHip is copied into both sides, so spreading the legs here leaves the shared constant as it
    // is.
    p.right.spread = p.left.spread = 13;
    return p;
}

Posture Flex(float t) {
    Posture p{.chest = {-3, 0, Wave(t) * 3}, .head = {-3, 12, -5}, .brows = -2, .smile = 1.3F, .open = 1};
    p.right = p.left = {
        .hand = {0.33F, 0.77F + Wave(t, 2) * 0.012F, 0.08F}, .elbowTowards = elbowDown, .spread = 15};
    return p.Crouch(16);
}

Posture Tada(float t) {
    // Also played in 0.7 seconds when a preview shows off, so its movement must still read at
    // nearly three times the speed.
    Posture p{.hips = {0, 0, 6},
              .chest = {-3, 0, 6},
              .head = {-4, 0, 4 + Wave(t) * 2},
              .brows = 4,
              .smile = 1.2F,
              .open = 1.5F};
    p.right = {.hand = {0.38F, 0.84F, 0.07F}, .stride = 8, .spread = 22, .toe = -25};
    p.left = {.hand = {0.42F, 0.54F, 0.07F}, .spread = 7};
    return p;
}

Posture Point(float t) {
    // Hips and chest turn away by 24 degrees together, and the head turns back by 22, so the face
    // still looks ahead.
    Posture p{.hips = {0, -14, -3},
              .chest = {4, -10, 3},
              .head = {-7, 22, 7 + Wave(t) * 2},
              .left = onHip,
              .open = 1.15F};
    p.right = {.hand = {0.27F, 0.68F, 0.28F}, .spread = 11};
    return p;
}

}  // namespace

// NPCs loop wave, think and the motions from handOnHip on, so those have to end in the posture
// they start with. Clap, cheer, dance, laugh, heart, bow and throwHat are played once and may end
// elsewhere.
const Motion wave{1.9F, Waving};
const Motion clap{2, Clap};
const Motion cheer{1.9F, Cheer};
const Motion dance{3.8F, Dance};
const Motion laugh{2.2F, Laugh};
const Motion heart{2.4F, Heart};
const Motion think{2.8F, Think};
const Motion bow{2, Bow};
const Motion throwHat{2.2F, ThrowHat};
// Stands still, and its duration matches that of explain, with which the animator blends it.
const Motion handOnHip{2, [](float) { return Posture{.left = onHip}; }};
const Motion explain{2, Explain};
const Motion sketch{2.4F, Sketch};
const Motion heroic{2, Heroic};
const Motion flex{2, Flex};
const Motion tada{2, Tada};
const Motion point{2, Point};

}  // namespace qs::motions

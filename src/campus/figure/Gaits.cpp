/*
 * Holds the motions of getting about: standing, walking, running, jumping, skating, driving and
 * carrying. Each is a duration in seconds with a function that turns the elapsed fraction, 0 to 1,
 * into a Posture. Looped functions use whole numbers of waves, so that the end meets the
 * beginning. Hips carry the chest and the chest carries the head, so angles add up along the
 * spine, and the head often turns back what the others have turned.
 */
#include "campus/figure/Anatomy.h"
#include "campus/figure/Figure.h"
#include "campus/figure/Motions.h"

namespace qs::motions {
namespace {

Posture Idle(float t) {
    // Three breaths in the cycle of 8 seconds, one every 2.7.
    const float breath = Wave(t, 3);
    Posture p{.hips = {0, 0, Wave(t) * 1.5F}, .chest = {breath * 1.2F, 0, Wave(t) * -2.5F}};
    // Looks to one side, then to the other, and rests at 0 in between and at both ends of the
    // loop.
    const float glance = Swell(t, 0.15F, 0.22F, 0.36F, 0.44F) - Swell(t, 0.62F, 0.7F, 0.8F, 0.88F);
    p.head = {-3 - breath, glance * 16, glance * -3};
    return p.Hands({0.238F + breath * 0.004F, 0.375F, 0.025F}).Crouch(7 + breath * 3);
}

/// One cycle is two steps. `vigour` runs from 0, a stroll, to 1, a full run.
Posture Stride(float t, float vigour) {
    Posture p;
    for (Posture::Side* side : {&p.right, &p.left}) {
        // Half a cycle puts the left leg opposite the right.
        const float late = side == &p.left ? 0.5F : 0;
        const float swing = Wave(t, 1, late);
        const float lifted = std::max(Wave(t, 1, late - 0.3F), 0.0F);
        // The leg swings around a point ahead of the body: from -27 to 37 degrees at a walk, from
        // -36 to 68 at a run.
        side->stride = swing * Lerp(32.0F, 52.0F, vigour) + Lerp(5.0F, 16.0F, vigour);
        side->knee = Lerp(6.0F, 18.0F, vigour) + lifted * Lerp(48.0F, 88.0F, vigour);
        side->toe = std::max(-swing, 0.0F) * Lerp(28.0F, 60.0F, vigour) - std::max(swing, 0.0F) * 16;
        // The hand goes back as the leg on its side goes forward. Walking lifts it by 0.035 at
        // both ends of the swing; running lifts it by 0.091 in front and lowers it by 0.021
        // behind, which gives the pumping arm.
        side->hand = {0.235F, Lerp(0.385F, 0.47F, vigour) + (swing * swing - swing * vigour * 1.6F) * 0.035F,
                      0.035F - swing * Lerp(0.11F, 0.16F, vigour)};
    }
    // A walker is lowest with its legs apart; a runner is in the air then.
    const float apart = Wave(t, 2, 0.25F);
    p.shift.y = Lerp(-0.018F - apart * 0.016F, 0.004F + apart * 0.026F, vigour);
    p.hips = {vigour * 7, Wave(t) * -7, Wave(t, 1, 0.25F) * 2};
    // At a full swing of the walk, the hips turn by -7, the chest by 12 and the head by -4: 1
    // degree in all, so the face stays ahead. Changing one calls for changing the others.
    p.chest = {Lerp(2.0F, 7.0F, vigour), Wave(t) * Lerp(12.0F, 18.0F, vigour), 0};
    p.head = {Lerp(-3.0F, -13.0F, vigour) + apart * 1.5F, Wave(t) * Lerp(-4.0F, -9.0F, vigour),
              Wave(t, 1, 0.25F) * -2.5F};
    p.open = Lerp(0.75F, 1.05F, vigour);
    return p;
}

Posture Rise(float) {
    Posture p{.chest = {-4, 8, 0}, .head = {-8, -5, 0}, .brows = 3, .open = 1.3F};
    p.right = {.hand = {0.33F, 0.83F, 0.1F}, .stride = -14, .knee = 22, .toe = 50};
    p.left = {.hand = {0.3F, 0.46F, -0.1F}, .stride = 62, .knee = 88, .toe = 20};
    return p;
}

Posture Fall(float t) {
    Posture p{.chest = {4, 0, 0}, .head = {6, 0, 0}, .brows = 4, .smile = 0.75F, .open = 1.4F};
    p.right = {
        .hand = {0.42F, 0.74F + Wave(t) * 0.05F, 0}, .stride = 14 + Wave(t) * 12, .spread = 9, .knee = 30};
    p.left = {
        .hand = {0.42F, 0.74F - Wave(t) * 0.05F, 0}, .stride = 22 - Wave(t) * 12, .spread = 9, .knee = 36};
    return p;
}

Posture Land(float t) {
    // Deepest from the very start until 30 % of the clip, with the fade into the state doing the
    // dip itself. It ends at a crouch of 8, near the 7 around which Idle breathes.
    const float squash = 1 - SmoothStep(0.3F, 1, t);
    Posture p{.chest = {squash * 14, 0, 0}, .head = {squash * 4, 0, 0}};
    return p.Hands(Lerp(p.right.hand, Vector3{0.33F, 0.45F, 0.08F}, squash)).Crouch(8 + squash * 34);
}

Posture Dash(float) {
    Posture p{.hips = {32, 0, 0}, .chest = {10, 0, 0}, .head = {-34, 0, 0}, .brows = -3, .smile = 1.2F};
    p.right = {.hand = {0.25F, 0.48F, -0.22F}, .stride = 70, .knee = 95, .toe = 10};
    p.left = {.hand = {0.25F, 0.48F, -0.22F}, .stride = -18, .knee = 25, .toe = 50};
    return p;
}

/// Tumbles onto its seat, and shakes its head clear.
Posture Bail(float t) {
    const float down = SmoothStep(0, 0.25F, t);
    // The hips tip back to -48 degrees in the fall and settle at -10 once seated.
    Posture p{.shift = {0, -0.24F * down, 0}, .hips = {-38 * Swell(t, 0, 0.2F, 0.3F, 0.6F) - 10, 0, 0}};
    // A quarter wave between nod and tilt makes the head circle rather than rock.
    p.head = {Wave(t, 2.5F) * 9, 0, Wave(t, 2.5F, 0.25F) * 12};
    p.right = p.left = {.hand = {0.33F, 0.42F, -0.1F}, .stride = 76 * down, .spread = 20, .toe = -60 * down};
    p.eyes = 0.16F;
    p.smile = 0.55F;
    p.open = 1.1F;
    return p;
}

/// Side-on along the board, looking where it goes.
Posture SkateGlide(float t) {
    // Hips at 62, chest at -18 and head at -40 leave the face 4 degrees off the direction of
    // travel.
    Posture p{.shift = {0, skateboardDeckHeight - 0.012F, 0}, .hips = {0, 62, 0}, .open = 1.05F};
    p.chest = {9, -18, Wave(t) * 4};
    p.head = {-9, -40, Wave(t) * -3};
    p.right = {.hand = {0.4F, 0.53F + Wave(t) * 0.04F, -0.02F}, .spread = 17};
    p.left = {.hand = {0.4F, 0.55F - Wave(t) * 0.04F, 0.06F}, .spread = 17};
    return p.Crouch(25 + Wave(t, 2) * 4);
}

Posture SkateStill(float t) {
    Posture p = Idle(t);
    p.shift.y += skateboardDeckHeight - 0.01F;
    p.hips.y = 50;
    p.chest.y = -18;
    // Subtracted, not set, to keep the glances that Idle gave the head.
    p.head.y -= 26;
    p.right.spread = p.left.spread = 15;
    return p;
}

Posture SkatePush(float t) {
    const float onGround = std::max(Wave(t, 1, 0.25F), 0.0F);
    Posture p{.shift = {0.05F, skateboardDeckHeight, 0},
              .hips = {0, 12, 0},
              .chest = {15, -8, 0},
              .head = {-14, -4, 0}};
    // Has to come before the sides are filled in. The right side is then replaced as a whole,
    // which frees the pushing leg from the crouch, while the left has its hand alone replaced and
    // stays bent on the board.
    p.Crouch(24 + onGround * 20);
    p.right = {.hand = {0.27F, 0.45F, 0.05F - Wave(t) * 0.12F},
               .stride = Wave(t) * 36 - 6,
               .spread = 12,
               .knee = 34 - onGround * 30,
               .toe = 20 - Wave(t) * 20};
    p.left.hand = {0.27F, 0.45F, 0.05F + Wave(t) * 0.12F};
    return p;
}

/// Seated with both hands on a wheel; `steering` runs from -1 to 1.
Posture Drive(float t, float steering) {
    // Shift counts from the standing pose, so taking off the height of the hips puts them 0.07
    // above the seat, plus a slight shaking from the engine.
    Posture p{.shift = {0, carSeatHeight + 0.07F - anatomy::hips.y + Wave(t, 3) * 0.003F, 0}, .open = 1};
    p.hips.z = steering * -6;
    p.head = {-3, steering * 18, steering * -4};
    p.right = {
        .hand = {0.1F, 0.57F - steering * 0.055F, 0.25F}, .stride = 82, .spread = 6, .knee = 25, .toe = -45};
    p.left = p.right;
    // The right hand has already moved by -0.055, so the left needs twice that the other way: at a
    // steering of 1 they are at 0.515 and 0.625.
    p.left.hand.y += steering * 0.11F;
    return p;
}

Posture Carry(float) {
    // A carried thing lies ahead of the grip and to its right, so a grip that faces left puts it between the
    // hands.
    Posture p{.gripYaw = -90};
    return p.Hands({0.154F, 0.44F, 0.19F});
}

}  // namespace

const Motion idle{8, Idle};
const Motion walk{0.62F, [](float t) { return Stride(t, 0); }};
const Motion run{0.44F, [](float t) { return Stride(t, 1); }};
const Motion rise{0.4F, Rise};
const Motion fall{0.4F, Fall};
const Motion land{0.22F, Land};
const Motion dash{1, Dash};
const Motion bail{1.3F, Bail};
const Motion skateStill{8, SkateStill};
const Motion skatePush{0.6F, SkatePush};
const Motion skateGlide{2, SkateGlide};
const Motion steerLeft{0.6F, [](float t) { return Drive(t, -1); }};
const Motion steerAhead{0.6F, [](float t) { return Drive(t, 0); }};
const Motion steerRight{0.6F, [](float t) { return Drive(t, 1); }};
// Played on the trunk alone, so the default hands in this posture never pull the driver's off the
// wheel.
const Motion reverse{1, [](float) { return Posture{.chest = {0, 16, 0}, .head = {0, 60, 0}}; }};
const Motion accelerate{1, [](float) { return Posture{.brows = 3, .smile = 1.2F, .open = 1.35F}; }};
// Needs no more than the right hand, as the animator plays it on the right arm.
const Motion hold{
    3, [](float t) { return Posture{.right = {.hand = {0.24F, 0.5F + Wave(t) * 0.006F, 0.18F}}}; }};
const Motion carry{1, Carry};
const Motion holdBalloon{
    3, [](float t) { return Posture{.right = {.hand = {0.35F, 0.7F + Wave(t) * 0.015F, 0.12F}}}; }};

}  // namespace qs::motions

/*
 * Builds the state machines that move figures, one for each role. A controller starts with a base
 * layer for the whole body, and each call of Layer opens another above it, to which the states
 * that follow belong; a layer playing Nothing lets those below show through. Parameters set by the
 * game choose the states, and the motions supply the poses. FigureAnimator keeps one finished
 * controller per role, shared by the figures of that role.
 */
#include "campus/figure/FigureAnimators.h"

#include "campus/figure/Anatomy.h"
#include "engine/core/Log.h"
#include "player/avatar/Player.h"

namespace qs {
namespace {

using namespace motions;

constexpr float strolling = 0.5F;  ///< Metres a second above which the legs are needed for walking.

When In(Stance stance) { return When::Equals("Stance", int(stance)); }

/// A clip that leaves everything to the layers below.
AnimationClip Nothing() { return AnimationClip::Loop(2); }

void AddBlinking(AnimatorController& figure) {
    // Lids close to a tenth of their height at 40 % of the blink, then open more slowly.
    const Curve<Vector3> lids{{0, Vector3::one}, {0.4F, {1, 0.1F, 1}}, {1, Vector3::one}};
    // Neither transition below has a condition, so the two states take turns for good: about 3.4
    // seconds open, then 0.18 for a blink.
    figure.Layer().State("Open", AnimationClip::Once(3.4F));
    figure.State("Blink", AnimationClip::Once(0.18F).Scale(anatomy::boneNames[anatomy::Eyes], lids));
    figure.Transition("Open", "Blink", {}, {.fade = 0.03F}).Transition("Blink", "Open", {}, {.fade = 0.03F});
}

void AddLocomotion(AnimatorController& player) {
    // The idle clip is long, and blending it in step with a stride would slow the stride to a crawl.
    player.State("Idle", idle.Loop());
    // Duration and speed together set the stride: a cycle covers 1.3 * 0.62 = 0.81 m at a walk,
    // 1.67 m at a run and 2.24 m at 7 m/s. Changing one without the other makes the feet slide.
    player.Blend("Move", "Speed",
                 {{1.3F, walk.Loop()}, {3.8F, run.Loop()}, {7, Motion{0.32F, run.at}.Loop()}});
    player.Blend("Air", "Climb", {{-3, fall.Loop()}, {2, rise.Loop()}});
    player.State("Land", land.Once()).State("Dash", dash.Loop()).State("Bail", bail.Once());
    player.State("Board", skateStill.Loop());
    player.Blend("Skate", "Speed", {{5.5F, skatePush.Loop()}, {7, skateGlide.Loop()}});
    player.Blend("Drive", "Driving Velocity X",
                 {{-1, steerLeft.Loop()}, {0, steerAhead.Loop()}, {1, steerRight.Loop()}});

    // Walking starts above 0.5 m/s and stops below 0.25. In between the current state stays, so a
    // speed that wavers around one threshold doesn't make the figure twitch.
    const When still = When::Below("Speed", strolling / 2);
    const When moving = When::Above("Speed", strolling);
    player.FromAny("Move", {In(Stance::OnFoot), moving}, {.fade = 0.1F});
    player.FromAny("Air", {In(Stance::InAir)}, {.fade = 0.1F});
    player.FromAny("Board", {In(Stance::Skating), When::Below("Speed", strolling)}, {.fade = 0.2F});
    player.FromAny("Skate", {In(Stance::Skating), moving}, {.fade = 0.2F});
    player.FromAny("Drive", {In(Stance::Driving)});
    player.FromAny("Dash", {In(Stance::Dashing)}, {.fade = 0.06F});
    player.FromAny("Bail", {In(Stance::Bailing)}, {.fade = 0.08F});
    // "Air" has its own way back to the ground, through "Land", and so is left out of the loop
    // below. Idle has no FromAny here: a new state needs a transition out of it, like these.
    player.Transition("Air", "Land", {In(Stance::OnFoot)}, {.fade = 0.05F}).Transition("Land", "Idle");
    player.Transition("Move", "Idle", {still}, {.fade = 0.16F});
    for (const char* state : {"Dash", "Bail", "Board", "Skate", "Drive"})
        player.Transition(state, "Idle", {In(Stance::OnFoot)}, {.fade = 0.25F});
}

void AddHands(AnimatorController& player) {
    player.Layer().State("Free", Nothing());
    player.State("Holding", hold.Loop(parts::rightArm)).State("Carrying", carry.Loop(parts::arms));
    player.State("Balloon", holdBalloon.Loop(parts::rightArm));
    // The arms stay with the "Drive" state below: reversing turns the trunk, and accelerating
    // changes the face alone.
    player.Blend("Wheel", "Driving Velocity Z",
                 {{-1, reverse.Loop(parts::trunk)}, {0, Nothing()}, {1, accelerate.Loop(parts::face)}});
    int hands = 0;
    // The count follows the order of the enum Hands, from Free at 0 to Wheel at 4, so the list and
    // the enum must change together.
    for (const char* state : {"Free", "Holding", "Carrying", "Balloon", "Wheel"})
        player.FromAny(state, {When::Equals("Hands", hands++)}, {.fade = 0.2F});
}

/// The upper body plays an emote whatever else goes on; the legs join in only while they are free.
void AddEmotes(AnimatorController& player, int moved) {
    const bool isLegs = moved == parts::legs;
    const auto add = [&](int id, const std::string& name, AnimationClip clip) {
        std::vector<When> conditions{When::Trigger("Emote"), When::Equals("EmoteID", id)};
        player.State(name, std::move(clip));
        // Starts to leave at 92 % of the clip: a wave of 1.9 seconds begins to fade after 1.75.
        player.Transition(name, "None", {}, {.fade = 0.25F, .exitTime = 0.92F});
        if (isLegs) {
            // Both emote layers answer the same trigger, but the legs do so just when standing on
            // foot, and the two transitions below drop them as soon as that ends. The upper body
            // plays on.
            conditions.insert(conditions.end(), {In(Stance::OnFoot), When::Below("Speed", strolling)});
            player.Transition(name, "None", {When::Above("Speed", strolling)});
            player.Transition(name, "None", {When::Differs("Stance", int(Stance::OnFoot))});
        }
        player.FromAny(name, conditions, {.fade = 0.18F});
    };
    player.Layer().State("None", Nothing());
    for (const EmoteKind& emote : emoteKinds) {
        AnimationClip clip = emote.motion.Once(moved);
        // The clip runs in two layers at once, so the cue is raised from the upper one alone;
        // otherwise each emote would announce itself twice.
        add(emote.id, emote.name, isLegs ? clip : clip.Raise(0, "Emoted"));
    }
    AnimationClip clip = throwHat.Once(moved);
    // The cue's time belongs to the fling in ThrowHat and has to move with it. This emote's ID
    // must differ from those in emoteKinds, as both are compared with "EmoteID".
    add(Player::hatThrowEmote, "Throw hat", isLegs ? clip : clip.Raise(0.2F, "Hat thrown"));
}

AnimatorController PlayerAnimator() {
    AnimatorController player;
    // The order of these calls is the order of the layers: an emote covers what the hands hold,
    // and blinking comes on top of everything.
    AddLocomotion(player);
    AddHands(player);
    AddEmotes(player, parts::upperBody);
    AddEmotes(player, parts::legs);
    AddBlinking(player);
    return player;
}

AnimatorController NpcAnimator() {
    // An NPC's animator runs at three quarters of the speed, so its stride is authored quicker.
    AnimatorController npc;
    npc.State("Idle", idle.Loop());
    // At three quarters of the speed, the cycle of 0.46 seconds takes 0.61, close to the 0.62 of
    // the player's walk.
    npc.Blend("Walk", "VelocityZ",
              {{0.3F, Motion{0.7F, walk.at}.Loop()}, {1, Motion{0.46F, walk.at}.Loop()}});
    npc.Transition("Idle", "Walk", {When::Above("VelocityZ", 0.3F)});
    npc.Transition("Walk", "Idle", {When::Below("VelocityZ", 0.26F)});

    const auto addGesture = [&](const char* parameter, const Motion& low, const Motion& high, int arm) {
        npc.Layer().Blend("Gesture", parameter, {{-1, low.Loop(arm)}, {0, Nothing()}, {1, high.Loop(arm)}});
        // While walking, the layer goes silent so that the arm swings with the stride. The gap
        // between 0.26 and 0.3 matches that of "Idle" and "Walk", which keeps arm and legs in
        // agreement.
        npc.State("Swinging", Nothing());
        npc.Transition("Gesture", "Swinging", {When::Above("VelocityZ", 0.3F)}, {.fade = 0.3F});
        npc.Transition("Swinging", "Gesture", {When::Below("VelocityZ", 0.26F)}, {.fade = 0.4F});
    };
    addGesture("Hand", handOnHip, explain, parts::leftArm);
    addGesture("Draw", think, sketch, parts::rightArm);

    npc.Layer().State("None", Nothing()).FromAny("None", {When::False("StrikeAPose")}, {.fade = 0.3F});
    int id = 0;
    // A pose's ID is its place in this list, from 0 for wave to 4 for point.
    for (const Motion* pose : {&wave, &heroic, &flex, &tada, &point}) {
        const std::string name = Format("Pose {}", id);
        npc.State(name, pose->Loop());
        npc.FromAny(name, {When::True("StrikeAPose"), When::Equals("PoseID", id++)}, {.fade = 0.2F});
    }
    AddBlinking(npc);
    return npc;
}

AnimatorController PodiumAnimator() {
    AnimatorController podium;
    // Whole numbers give one pure pose; a value such as 0.5 would mix two.
    podium.Blend("Pose", "RandomPose", {{0, heroic.Loop()}, {1, flex.Loop()}, {2, tada.Loop()}});
    return podium;
}

AnimatorController PreviewAnimator() {
    AnimatorController preview;
    preview.State("Idle", idle.Loop()).State("Show", Motion{0.7F, tada.at}.Once());
    preview.FromAny("Show", {When::Trigger("Show")}).Transition("Show", "Idle", {}, {.fade = 0.35F});
    AddBlinking(preview);
    return preview;
}

template <AnimatorController (*Author)()>
const AnimatorControllerPtr& Kept() {
    // Each Author makes its own instance of the template, and so its own static. With the author
    // as an ordinary argument, the first role asked for would be handed to all of them.
    static const AnimatorControllerPtr controller = std::make_shared<const AnimatorController>(Author());
    return controller;
}

}  // namespace

const AnimatorControllerPtr& FigureAnimator(FigureRole role) {
    switch (role) {
        case FigureRole::Player: return Kept<PlayerAnimator>();
        case FigureRole::Npc: return Kept<NpcAnimator>();
        case FigureRole::Podium: return Kept<PodiumAnimator>();
        // Preview comes here, and so would a new role without a case of its own.
        default: return Kept<PreviewAnimator>();
    }
}

}  // namespace qs

/*
 * The tests fill a controller with states, layers and transitions, start an Animator with it on a
 * small figure, let the peer's time pass and read how far the arm and the leg have moved sideways.
 * The arm hangs below the chest and the leg directly below the root, so a layer's mask can move
 * one without the other.
 */
#include "engine/animation/Animator.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

/// Holds both the arm and the leg that far to the right.
AnimationClip Holding(float x, float seconds = 1) {
    // The vectors are offsets from rest: the arm rests at a height of 1 and keeps it under a clip
    // whose y is 0.
    return AnimationClip::Once(seconds).Move("Arm", Vector3{x, 0, 0}).Move("Leg", Vector3{x, 0, 0});
}

class Animation : public PeerTest {
protected:
    Animator& Start() { return root.Add<Animator>(controller); }
    float Arm() const { return arm.LocalPosition().x; }
    float Leg() const { return leg.LocalPosition().x; }

    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    SceneObject& root = CreateObject("Figure");
    SceneObject& arm = root.AddChild("Chest").AddChild("Arm", {0, 1, 0});
    SceneObject& leg = root.AddChild("Leg");
};

TEST_F(Animation, CrossFadesFromRestAndTurnsBackWithoutAJump) {
    controller->State("Shut").State("Open", Holding(2));
    controller->Transition("Shut", "Open", {When::True("Open")}, {1});
    controller->Transition("Open", "Shut", {When::False("Open")}, {1});
    Animator& animator = Start();
    animator.SetBool("Open", true);
    peer.Pass(0.5s);
    // Half of a fade of one second, from rest at 0 to 2.
    EXPECT_NEAR(Arm(), 1, 0.01F);
    EXPECT_EQ(arm.LocalPosition().y, 1);

    // The fade back must start from the pose reached, near 1, and not from the full 2 of the open
    // state.
    animator.SetBool("Open", false);
    peer.Frame();
    EXPECT_NEAR(Arm(), 1, 0.1F);
    peer.Pass(1.1s);
    EXPECT_EQ(Arm(), 0);
}

TEST_F(Animation, OneTriggerStartsMaskedAndWeightedLayersWhichLeaveAtTheirExitTime) {
    controller->State("Stand", Holding(1));
    for (const auto& [mask, x] : {std::pair{"Chest", 5.0F}, {"Leg", 3.0F}}) {
        controller->Layer(0, {mask}).State("None").State("Wave", Holding(x));
        controller->FromAny("Wave", {When::Trigger("Emote"), When::Equals("EmoteID", 2)}, {0});
        controller->Transition("Wave", "None", {}, {0});
    }
    Animator& animator = Start();
    animator.SetLayerWeight(1, 1);
    animator.SetLayerWeight(2, 0.5F);
    animator.SetTrigger("Emote");
    peer.Frame();
    // The trigger alone is not enough while EmoteID is not 2. It stays set, so the integer below
    // is all that is still needed.
    EXPECT_EQ(Arm(), 1);

    animator.SetInteger("EmoteID", 2);
    peer.Pass(0.6s);
    EXPECT_EQ(Arm(), 5);
    // The leg's layer has half weight: 1 from the base layer, plus half the way to 3, is 2.
    EXPECT_EQ(Leg(), 2);
    // The wave lasts 1 s. Started again at 0.6 s, it still runs at 1.2 s and is over by 1.8 s.
    animator.SetTrigger("Emote");
    peer.Pass(0.6s);
    EXPECT_EQ(animator.StateName(1), "Wave") << "the second trigger started it again";
    peer.Pass(0.6s);
    EXPECT_EQ(Arm(), 1);
}

TEST_F(Animation, ABlendMixesItsNeighboursEvenAtSpeedZero) {
    controller->Blend("Pose", "Pose", {{0, Holding(0)}, {1, Holding(2)}, {2, Holding(10)}});
    Animator& animator = Start();
    animator.speed = 0;
    // Between two neighbours the mix is linear: 1.5 lies halfway between 2 and 10, which gives 6.
    // Values beyond the ends take the end's clip, and NAN takes the first.
    for (const auto& [value, x] : {std::pair{-1.0F, 0}, {0.5F, 1}, {1, 2}, {1.5F, 6}, {9, 10}, {NAN, 0}}) {
        animator.SetFloat("Pose", value);
        peer.Frame();
        EXPECT_FLOAT_EQ(Arm(), x) << value;
    }
}

TEST_F(Animation, ALoopCountsItsPassesRaisesItsCuesAndDrivesValues) {
    controller->State(
        "Day", AnimationClip::Loop(2).Float("hour", [](float t) { return t * 24; }).Raise(0.5F, "Noon"));
    Animator& animator = Start();
    float hour = 0;
    int noons = 0;
    animator.BindFloat("hour", {*this, [&](float value) { hour = value; }});
    animator.On("Noon").Join(*this, [&] { ++noons; });
    animator.speed = 2;
    peer.Pass(2.2s);
    // At speed 2, 2.2 s are 4.4 s of a clip of 2 s, so 2.2 passes. The hour is 0.2 * 24 = 4.8, and
    // noon was passed at 0.5 and 1.5.
    EXPECT_NEAR(animator.NormalizedTime(), 2.2F, 0.001F);
    EXPECT_NEAR(hour, 4.8F, 0.01F);
    EXPECT_EQ(noons, 2);

    animator.Play("Day", 0, 7.73F);
    peer.Frame();
    EXPECT_NEAR(hour, 18, 0.01F);
    EXPECT_EQ(noons, 2) << "a jump passes no cue";

    animator.SetEnabled(false);
    peer.Frame(5);
    // Disabling keeps the time, whereas deactivating the object below sets it back to 0.
    EXPECT_NEAR(animator.NormalizedTime(), 7.75F, 0.001F);
    animator.SetEnabled(true);
    root.SetActive(false);
    EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(Animation, ACueAtTheVeryEndIsRaisedAndMayDestroyTheAnimator) {
    // Two cues at the same instant: the first one's handler destroys the animator, while a second
    // cue and a transition are still to come.
    controller->State("Pop", Holding(1, 0.5F).Raise(1, "Popped").Raise(1, "Popped")).State("Gone");
    controller->Transition("Pop", "Gone");
    const Ref<Animator> animator = Start();
    animator->On("Popped").Join(*this, [&] { animator->object().DestroyNow(); });
    peer.Pass(1s);
    EXPECT_FALSE(animator);
}

}  // namespace
}  // namespace qs

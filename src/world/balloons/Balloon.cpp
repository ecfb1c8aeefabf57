/*
 * Hands out pooled balloons, ties them to a carrier's hand and pops them. A dispenser's trigger
 * links balloon and carrier both ways. A popper touching the hitbox starts the animation, after
 * which Pop undoes those links and returns the balloon to the pool. The links must be undone
 * first, since the same balloon is handed out again.
 */
#include "world/balloons/Balloon.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "world/balloons/BalloonPlayer.h"

namespace qs {
namespace {

void HideMeshOf(const SceneObject& object) {
    if (auto* mesh = object.Find<MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace

void Balloon::SetCarrier(BalloonCarrier& carrier) { thisCarrier = carrier; }

void Balloon::AttachToPlayer(BalloonCarrier& carrier) {
    carrier.SetHandTransform(*handAnchor);
    carrier.playerSpring = object().FindInChildren<SpringJoint>();
    // From here the string's end is a child of the hand and no longer of the balloon.
    handAnchor->SetParent(carrier.handAnchor, Keep::Local);
    handAnchor->SetLocalPosition({});
}

void Balloon::ReturnToHand(SceneObject& hand) { hand.SetParent(&object(), Keep::Local); }

void Balloon::Pop() {
    if (thisCarrier) {
        // The link is cleared before the call, so a pooled balloon keeps no former carrier.
        std::exchange(thisCarrier, nullptr)->PopBalloon(*this);
    } else {
        Log::Warning("Could not locate carrier");
    }
    POOL_Balloons::Instance->ReturnToObjectPool(*this);
}

void BalloonCarrier::DispenseBalloon() {
    Log::Info("Dispencing Balloon ");
    ++balloonsCarried;
}

void BalloonCarrier::PopBalloon(Balloon& balloon) {
    if (balloonsCarried <= 0) return;
    --balloonsCarried;
    playerSpring = nullptr;
    // The string's end goes back under the balloon, which needs it for the next AttachToPlayer.
    if (SceneObject* stringEnd = std::exchange(handAnchorToDestroy, nullptr))
        balloon.ReturnToHand(*stringEnd);
}

void BalloonCarrier::OnDestroy() {
    // The string's end goes with the hand, so the balloon could never be handed out again.
    if (playerSpring) playerSpring->object().FindInParents<Balloon>()->object().Destroy();
}

void BalloonDispenser::OnEnable() { HideMeshOf(object()); }

void BalloonDispenser::OnTriggerEnter(Collider& other) {
    auto* carrier = other.object().Find<BalloonCarrier>();
    // A carrier holds one balloon at a time; touching the dispenser again does nothing until it
    // pops.
    if (!carrier || carrier->GetBalloonCount() != 0) return;

    Balloon& balloon = balloonPool->GetFromObjectPool();
    balloon.balloonHitBox->SetPosition(carrier->balloonSpawnPoint->Position());
    balloon.SetCarrier(*carrier);
    // The count must rise, or PopBalloon would return early and leave the string's end on the
    // hand.
    carrier->DispenseBalloon();
    balloon.AttachToPlayer(*carrier);
}

void BalloonHitbox::OnEnable() {
    if (hideMeshOnStart) HideMeshOf(object());
}

void BalloonHitbox::OnTriggerEnter(Collider& other) {
    // Further touches during the animation are ignored, so one pop does not return the balloon
    // twice.
    if (other.object().Find<BalloonPopper>() && !popping.IsRunning()) popping = Run(PopBalloon());
}

Routine BalloonHitbox::PopBalloon() {
    if (!thisBalloon) {
        Log::Warning("HitBox had no reference to balloon");
        co_return;
    }
    balloonAnimator->SetTrigger("PopBalloon");
    co_await Seconds(float(balloonAnimator->ClipCount()));
    thisBalloon->Pop();
}

void BalloonAnimatorHandler::OnCreate() { balloonAnimator = object().Get<Animator>(); }

void BalloonAnimatorHandler::OnBallonPopAnimator() { balloonAnimator->SetBool("isPopped", false); }

void BalloonAnimatorHandler::OnBalloonInflatedAnimator() { balloonAnimator->SetBool("isPopped", false); }

}  // namespace qs

/*
 * Scales an object to nothing or back to full size according to where the local player stands.
 * Decide sets hiding at each physics step, and FollowDecision eases the scale towards that choice
 * frame by frame. The routines start when a local player connects.
 */
#include "world/floors/SameFloorVisibility.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "player/avatar/Player.h"
#include "world/LocalPlayer.h"

namespace qs {
namespace {

constexpr float groundFloorHeight = 1;
constexpr float sameFloorReach = 1.4F;

}  // namespace

void SameFloorVisibility::OnEnable() {
    Listen(Player::OnLocalPlayerConnected, &SameFloorVisibility::LocalPlayerConnected);
    if (Player::localPlayer) LocalPlayerConnected();  // Spawned, or switched on, after the player.
}

void SameFloorVisibility::LocalPlayerConnected() {
    forceCheck = true;
    // A second connection would otherwise leave two FollowDecision loops easing the same scale.
    StopAllRoutines();
    Run(DecideNextFrame());
    Run(FollowDecision());
}

void SameFloorVisibility::Decide() {
    if (!Player::localPlayer) return;
    const Vector3 here = object().Position();
    const Vector3 player = LocalPlayerPosition();
    const bool inBuilding = Player::localPlayer->inBuilding;
    const bool withinHeightDifferential =
        here.y <= groundFloorHeight || std::abs(here.y - player.y) <= sameFloorReach;
    const bool withinRadius = !useRadius || SqrDistance(here, player) < visibilityRadiusSqr;
    if (debugOutput) {
        Log::Info(
            "withinHeightDifferential [{0}] | withinRadius [{1}] | Player.localPlayer.inBuilding [{2}] | "
            "forceCheck [{3}] | hiding [{4}]",
            withinHeightDifferential, withinRadius, inBuilding, forceCheck, hiding);
    }
    // Height counts only indoors: for an object at 4, a player at 1 is 3 away, beyond the reach of
    // 1.4, so it hides; with the same player outdoors it stays.
    hiding = !(withinRadius && (!inBuilding || withinHeightDifferential));
    forceCheck = false;
}

Routine SameFloorVisibility::DecideNextFrame() {
    co_await NextFrame();
    forceCheck = true;
    Decide();
}

Routine SameFloorVisibility::FollowDecision() {
    for (;; co_await NextFrame()) {
        const Vector3 goal = hiding ? Vector3::zero : Vector3::one;
        // The continue still runs the loop's co_await, so an object at rest waits a frame rather
        // than spinning.
        if (object().LocalScale() == goal) continue;
        const Vector3 scale = Lerp(object().LocalScale(), goal, Time::Delta() * 10);
        // Each step covers only a share of what is left, so the snap is what brings the scale
        // exactly to its goal.
        object().SetLocalScale(std::abs(scale.x - goal.x) <= 0.02F ? goal : scale);
    }
}

}  // namespace qs

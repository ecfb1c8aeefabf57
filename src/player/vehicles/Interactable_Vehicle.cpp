/*
 * Moves a car between parked and driven. Interact asks the local player to enter; on the server,
 * EnterVehicle records the driver and starts a routine that hides the car and follows them.
 * ExitVehicle only clears the driver, which ends the routine's loop and lets it put the car back.
 */
#include "player/vehicles/Interactable_Vehicle.h"

#include "engine/core/Log.h"

namespace qs {

void Interactable_Vehicle::Interact() {
    Found();
    NetworkedInteractable::Interact();
    Player::localPlayer->EnterVehicle(Identity());
}

bool Interactable_Vehicle::EnterVehicle(Player& player) {
    if (!RequireServer()) return false;
    if (driver) {
        Log::Info("Vehicle Occupied");
        return false;
    }
    Log::Info("Vehicle Entered");
    driver = player;
    // If one driver leaves and another enters before the next physics step, the old routine is
    // still running and goes on with the new driver.
    if (!tracking.IsRunning()) tracking = Run(TrackingPlayer());
    return true;
}

bool Interactable_Vehicle::ExitVehicle(Player& player) {
    if (!RequireServer()) return false;
    if (driver != &player) {
        // No fault as a rule: a jump out may cross the release that the edge of the green asked for.
        Log::Info("Cannot exit vehicle that is not yours. Something is wrong.");
        return false;
    }
    Log::Info("Vehicle Exited");
    driver = nullptr;
    return true;
}

Routine Interactable_Vehicle::TrackingPlayer() {
    object().SetLocalScale(Vector3::zero);
    Vector3 lastPosition;
    Vector3 lastForward;
    // Copied at each step, because the driver is already null when the loop ends and these copies
    // are all that is left to park by.
    for (; driver; co_await NextPhysicsStep()) {
        lastPosition = driver->object().Position();
        lastForward = driver->object().Forward();
    }
    object().SetPosition(parkingArea.ClosestPoint(lastPosition));
    // Only the heading is kept, so the car stands level however the driver was tilted.
    object().SetRotation(Quaternion::Yaw(YawOf(lastForward)));
    object().SetLocalScale(Vector3::one);
}

void Interactable_Vehicle::ClientEnteredVehicle() {
    if (RequireClient()) carBodyObject->SetLayer(drivenLayer);
}

void Interactable_Vehicle::ClientExitedVehicle() {
    if (RequireClient()) carBodyObject->SetLayer(parkedLayer);
}

void Interactable_Vehicle::OnStopClient() { carBodyObject->SetLayer(parkedLayer); }

void OnVehicleInteracted::OnEnable() {
    Listen(Player::OnPlayerEnteredVehicle, [this](Player& player, Interactable_Vehicle&) {
        if (player.IsLocalPlayer()) OnVehicleEntered.Raise();
    });
    Listen(Player::OnPlayerExitedVehicle, [this](Player& player, Interactable_Vehicle&) {
        if (player.IsLocalPlayer()) OnVehicleExited.Raise();
    });
}

}  // namespace qs

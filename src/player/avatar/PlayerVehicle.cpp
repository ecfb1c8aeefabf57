// Taking a car's seat, driving it, and leaving it.
#include "engine/animation/Animator.h"
#include "engine/core/Graph.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "player/avatar/Player.h"
#include "player/input/InputController.h"
#include "player/vehicles/Interactable_Vehicle.h"
#include "world/items/InventoryManager.h"

namespace qs {
namespace {

Interactable_Vehicle* VehicleOn(const NetworkIdentity* seat) {
    return seat ? seat->object().Find<Interactable_Vehicle>() : nullptr;
}

bool IsOnTheGreen(Vector3 place) { return place.x > -41 && place.x < 70 && place.z > 1.3F && place.z < 32; }

float SignOf(float value) { return float((value > 0) - (value < 0)); }

}  // namespace

void Player::EnterVehicle(NetworkIdentity& seat) {
    if (!RequireClient() || vehicle) return;
    CmdEnterVehicle(&seat);
    SendCustomEvent(object(), "OnVehicleEntered");
}

void Player::HandleCmdEnterVehicle(NetworkIdentity* seat) {
    // Two requests may be on their way at once, and the first car would never be given back.
    Interactable_Vehicle* wanted = VehicleOn(seat);
    if (vehicle || !wanted || !Reaches(*wanted) || !wanted->EnterVehicle(*this)) return;
    vehicle = wanted;
    // Whatever was in hand stays on the ground beside the car.
    if (holdingItem) {
        PutDown(*holdingItem);
        RpcDropItem();
    }
    TargetEnterVehicle(seat);
}

void Player::HandleTargetEnterVehicle(NetworkIdentity* seat) {
    Log::Info("Vehicle Entered Successfully");
    vehicle = VehicleOn(seat);
    vehicle->ClientEnteredVehicle();
    object().SetPosition(vehicle->object().Position());
    object().SetRotation(Quaternion::Yaw(YawOf(vehicle->object().Forward())));

    // The ride ends with every action off, so nothing may stay equipped or carried unseen.
    DropItem(holdingItem);
    InventoryManager::Instance()->UnequipItems();
    SwitchEverythingOff();
    animator->SetBool("Driving", true);
    TriggerAction(driveAction);
    inputController->SetBindingMask(inputController->DrivingScheme().bindingGroup);
    vehiclePositionRoutine.Stop();
    vehiclePositionRoutine = Run(CheckVehiclePosition());
}

Routine Player::CheckVehiclePosition() {
    while (vehicle && IsOnTheGreen(object().Position())) co_await NextPhysicsStep();
    // Once: the seat is given back a few steps later, and the server refuses every request after the first.
    ExitVehicle();
}

void Player::ExitVehicle() {
    if (!RequireClient() || !vehicle) return;
    CmdExitVehicle(&vehicle->Identity());
    SendCustomEvent(object(), "OnVehicleExited");
}

void Player::HandleCmdExitVehicle(NetworkIdentity* seat) {
    Interactable_Vehicle* left = VehicleOn(seat);
    if (!left || !left->ExitVehicle(*this)) return;
    vehicle = nullptr;
    TargetExitVehicle(seat);
}

void Player::HandleTargetExitVehicle(NetworkIdentity*) {
    Log::Info("Vehicle Exited Successfully");
    object().SetPosition(object().Position() + Vector3::up);
    std::exchange(vehicle, nullptr)->ClientExitedVehicle();
    animator->SetBool("Driving", false);
    InventoryManager::Instance()->UnequipItems();
    TriggerAction(allActions);
    inputController->SetBindingMask(inputController->GeneralScheme().bindingGroup);
    animator->SetFloat("Driving Velocity Z", 0);
    animator->SetFloat("Driving Velocity X", 0);
}

void Player::VehicleMovement() {
    if (!vehicle) return;
    const auto ease = [this](const char* parameter, float goal) {
        animator->SetFloat(parameter, Lerp(animator->GetFloat(parameter), goal, Time::Delta() * 10));
    };
    const float forward = SignOf(moveVector->y);
    ease("Driving Velocity Z", forward);
    ease("Driving Velocity X", std::abs(forward) * SignOf(lookVector->x));
}

}  // namespace qs

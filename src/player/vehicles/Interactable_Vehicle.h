#pragma once

#include "engine/core/Shapes.h"
#include "player/avatar/Player.h"
#include "world/interactables/Interactable.h"

namespace qs {

/// A parked car. While it is driven it is scaled to nothing, and the driver's avatar shows one instead.
class Interactable_Vehicle : public NetworkedInteractable {
public:
    static constexpr int parkedLayer = 10;
    static constexpr int drivenLayer = 18;
    /// Where a car is put back: a little inside the green.
    static constexpr Bounds parkingArea{{-39, 0, 2}, {68, 0, 30}};

    Ref<Player> driver;  ///< On the server.
    Ref<SceneObject> carBodyObject;

    void Interact() override;

    // On the server; false when refused.
    bool EnterVehicle(Player& player);
    bool ExitVehicle(Player& player);

    // On the driver's client
    void ClientEnteredVehicle();
    void ClientExitedVehicle();

private:
    void OnStopClient() override;
    Routine TrackingPlayer();

    RoutineHandle tracking;
};

/// Tells the scene when the local player gets into a car or out of one.
class OnVehicleInteracted : public Component {
public:
    Event<> OnVehicleEntered;
    Event<> OnVehicleExited;

private:
    void OnEnable() override;
};

}  // namespace qs

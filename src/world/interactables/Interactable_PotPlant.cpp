/*
 * Gives a networked plant one look, chosen by the server and sent to clients through plantVariety,
 * and lets players pick it up; when it stops on the server, the spawner is asked for a
 * replacement.
 */
#include "world/interactables/Interactable_PotPlant.h"

#include "engine/core/Random.h"
#include "player/avatar/Player.h"
#include "world/interactables/PickupSpawner.h"

namespace qs {

void Interactable_PotPlant::OnCreate() {
    plantVariety.OnReceived.Join(*this, &Interactable_PotPlant::ShowVariety);
}

void Interactable_PotPlant::OnStartServer() {
    plantVariety = Random::Int(0, int(varieties.size()));
    ShowVariety();
}

void Interactable_PotPlant::OnStopServer() {
    if (PickupSpawner* spawner = PickupSpawner::Find()) spawner->RespawnPickup(&object());
}

// Switches one on without switching another off, so the variety has to stay as first chosen.
void Interactable_PotPlant::ShowVariety() { varieties.at(plantVariety.Get())->SetActive(true); }

void Interactable_PotPlant::Interact() {
    NetworkedInteractable::Interact();
    Found();
    Player::localPlayer->TogglePickupItem(Identity());
}

}  // namespace qs

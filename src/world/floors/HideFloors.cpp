/*
 * Tracks which building floors hold the local player and shows or hides scenery to match. The
 * first of the player's colliders to enter a HideFloors volume activates it, and the last to leave
 * deactivates it. Both steps edit the shared list onFloors and raise OnFloorsUpdated, which
 * EnableOnFloor turns into entered and exited events. The player's inBuilding flag follows whether
 * that list is empty.
 */
#include "world/floors/HideFloors.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "player/avatar/Player.h"
#include "world/LocalPlayer.h"

namespace qs {

bool FloorExtensions::ContainsRange(const Floors& floors, const Floors& range) {
    return std::ranges::all_of(range,
                               [&](Floor floor) { return std::ranges::find(floors, floor) != floors.end(); });
}

void HideWalls::OnCreate() { meshRenderer = object().Get<MeshRenderer>(); }

void HideWalls::SetFill(float fill) {
    for (const MaterialPtr& material : meshRenderer->OwnMaterials()) {
        if (material) material->SetFloat("_fill", fill);
    }
}

void HideFloors::OnEnable() {
    // Repeats the current list for a new player, so that EnableOnFloor can settle its state before
    // any volume is entered.
    Listen(Player::OnLocalPlayerConnected, [] { OnFloorsUpdated.Raise(onFloors); });
}

void HideFloors::SetHideInternalMeshes(bool hidden) {
    hideInternalMeshes = hidden;
    ShowInternalMeshes(false);
}

void HideFloors::ShowInternalMeshes(bool show) {
    if (!hideInternalMeshes) return;
    for (Renderer* renderer : ShowWhenFloorActive) {
        if (renderer) renderer->SetEnabled(show);
    }
}

void HideFloors::OnTriggerEnter(Collider& other) {
    if (!IsLocalPlayers(other)) return;
    entered.push_back(&other);
    if (entered.size() == 1) Activate();
    Player::localPlayer->inBuilding = !onFloors->empty();
}

void HideFloors::OnTriggerExit(Collider& other) {
    // Colliders that were never counted stop here. With two inside, the first exit leaves one
    // entry and changes nothing; the second empties the list and deactivates.
    if (std::erase(entered, &other) == 0) return;
    if (entered.empty()) Deactivate();
    if (Player::localPlayer) Player::localPlayer->inBuilding = !onFloors->empty();
}

void HideFloors::Activate() {
    if (_wallReference) _wallReference->OnFadeDown();
    FlipHidden();
    Player::localPlayer->inBuilding = true;
    if (!FloorExtensions::ContainsRange(onFloors, {floor})) {
        onFloors->push_back(floor);
        OnFloorsUpdated.Raise(onFloors);
    }
    ShowInternalMeshes(true);
    OnFloorActivated.Raise();
}

void HideFloors::Deactivate() {
    if (_wallReference) _wallReference->OnFadeUp();
    FlipHidden();
    if (std::erase(onFloors.Get(), floor) > 0) OnFloorsUpdated.Raise(onFloors);
    ShowInternalMeshes(false);
    OnFloorDeactivated.Raise();
}

void HideFloors::FlipHidden() {
    for (SceneObject* hidden : hide) {
        if (hidden) hidden->SetActive(!hidden->IsActive());
    }
}

void EnableOnFloor::OnEnable() { Listen(HideFloors::OnFloorsUpdated, &EnableOnFloor::FloorsUpdated); }

void EnableOnFloor::FloorsUpdated(const Floors& floors) {
    // With A1 and A2 required, {A1} gives false, while {A1, A2} and {} give true.
    const bool wanted = floors.empty() || FloorExtensions::ContainsRange(floors, floorsRequired);
    // Raises an event only when the answer changes, not at every update.
    if (std::exchange(active, wanted) == wanted) return;
    (wanted ? OnFloorEntered : OnFloorExited).Raise();
}

}  // namespace qs

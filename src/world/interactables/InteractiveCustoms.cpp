/*
 * Implements add-ons that run when their interactable is used and report through the result
 * whether that use is complete. The base class calls the subclass's ResetInteraction when item
 * progress is loaded, or at once if a local player exists. A cursor changed by Interact then holds
 * until the next reset.
 */
#include "world/interactables/InteractiveCustoms.h"

#include "engine/render/ParticleSystem.h"
#include "player/actions/UICharacterActions.h"
#include "player/avatar/Player.h"

namespace qs {

void InteractiveCustom::OnEnable() {
    Listen(Player::OnItemProgressionLoaded, &InteractiveCustom::ResetInteraction);
    if (Player::localPlayer) ResetInteraction();  // Spawned after the profile was loaded.
}

bool InteractiveCustom_Drive::Interact() {
    overrideCursorInteraction = CursorInteractionTypes::Drive;
    return true;
}

bool InteractiveCustom_OpenMenuItem::Interact() {
    UICharacterActions& bar = *UICharacterActions::Instance();
    switch (menuAction) {
        case MenuAction::Customisation: bar.ToggleCustomisation(); break;
        case MenuAction::Emotes: bar.ToggleEmote(); break;
        case MenuAction::Camera: bar.ToggleCamera(); break;
        case MenuAction::Map: bar.ToggleMap(); break;
        case MenuAction::Events: bar.ToggleEvents(); break;
    }
    return true;
}

bool InteractiveCustom_Pickup::Interact() {
    // An item takes precedence; actionID is read only without one.
    if (itemContainer) {
        Player::localPlayer->TriggerAction(*itemContainer);
    } else {
        Player::localPlayer->TriggerAction(actionID);
    }
    overrideCursorInteraction = CursorInteractionTypes::Found;
    return true;
}

bool InteractiveCustom_Tree::Interact() {
    leavesParticles->Play();
    OnShaken.Raise();
    currentInteractionCount -= 1;
    // With a count of 3, the first two shakes leave 2 and 1 and return false; the third leaves 0
    // and returns true. Later shakes go below zero and stay complete until a reset.
    const bool isDone = currentInteractionCount <= 0;
    if (isDone) overrideCursorInteraction = CursorInteractionTypes::Found;
    return isDone;
}

void InteractiveCustom_Tree::ResetInteraction() {
    overrideCursorInteraction = CursorInteractionTypes::Search;
    currentInteractionCount = interactionCount;
}

}  // namespace qs

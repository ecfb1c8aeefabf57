/*
 * Handles the finding of an inventory item or a wardrobe piece. An add-on may first hold the use
 * back; then the find is marked, its events are raised and the reward is handed to the inventory
 * or wardrobe. Something already owned still counts as found, but raises no OnSuccess and brings
 * no new reward.
 */
#include "world/interactables/Finds.h"

#include "foundation/account/TitleSettings.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/Wardrobe.h"
#include "player/wardrobe/WardrobeItem.h"
#include "screens/journal/UIJournal.h"
#include "world/LocalPlayer.h"
#include "world/items/InventoryManager.h"
#include "world/items/UIItemModalDisplayReward.h"

namespace qs {

bool Interactable_Item::ValidateInteractable(CursorInteractionTypes& cursorInteractionType) {
    cursorInteractionType = found ? CursorInteractionTypes::Found : CursorOr(CursorInteractionTypes::Grab);
    return true;
}

void Interactable_Item::Interact() {
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.InteractWithItem(*itemContainer);
    const bool isOwned = itemContainer->item.isGained;
    // An unfinished add-on holds back only an item not yet owned; an owned one goes on to its
    // link.
    if (customInteractable && !customInteractable->Interact() && !isOwned) return;

    found = true;
    // With skipFoundIfNotGained, the use that first gains the item raises no OnFound; uses of an
    // owned item do.
    if (isOwned || !skipFoundIfNotGained) OnFound.Raise();

    if (isOwned) {
        Log::Info("Item Already Gained");
        if (!OfferLink()) Log::Info("Not url: url {0}", false);
        return;
    }
    Log::Info("Gained item");
    // Handed to GainItem as a callback, so the link and OnSuccess wait until the inventory runs
    // it.
    const auto gained = [this] {
        OfferLink();
        OnSuccess.Raise();
    };
    inventory.GainItem(*itemContainer, {*this, gained});
}

bool Interactable_Item::OfferLink() {
    if (itemContainer->item.itemInteraction != ItemInteraction::URL) return false;
    UIJournal::Instance()->OpenUrlConfirmationWindow(*itemContainer);
    return true;
}

bool Interactable_Wardrobe::ValidateInteractable(CursorInteractionTypes& cursorInteractionType) {
    cursorInteractionType = found ? CursorInteractionTypes::Found : CursorOr(CursorInteractionTypes::Grab);
    return true;
}

void Interactable_Wardrobe::Interact() {
    // Unlike an item, an owned piece is held back by its add-on as well.
    if (customInteractable && !customInteractable->Interact()) return;
    found = true;
    OnFound.Raise();
    if (wardrobeItem->itemUnlocked) return;

    OnSuccess.Raise();
    Wardrobe::localPlayerWardrobe->UnlockItem(*wardrobeItem);
    Log::Info("Gained item {}", wardrobeItem->itemName);
    // Copies the ID, so that the award needs nothing from this find.
    const auto award = [id = wardrobeItem->itemID] {
        Player::localUserProfile->ClientAddXP(XPEventType::WardrobePickup, id, LocalFaction());
    };
    // The pop-up owns the award, so that it is paid even if the scene removes this find meanwhile.
    UIItemModalDisplayReward& popUp = *UIItemModalDisplayReward::Instance();
    popUp.SetWardrobeItem(*wardrobeItem, {popUp, award});
}

}  // namespace qs

/*
 * Keeps the local player's items as two lists of pointers, allItems and equippedItems, with
 * ownership held in each item's isGained flag. Gaining, removing and equipping change these first
 * and then send the whole state to the profile through SaveItemProgression. A stored progression
 * takes the opposite path in ItemProgressionLoaded, which empties the hand, reloads every item and
 * equips again. Deep links enter at DeepLinkReceived.
 */
#include "world/items/InventoryManager.h"

#include <algorithm>

#include "foundation/account/AccountManager.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/profile/ProfileData.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "player/camera/CursorManager.h"
#include "screens/journal/UIJournal.h"
#include "world/LocalPlayer.h"
#include "world/items/ItemProgress.h"
#include "world/items/UIItemModalDisplayReward.h"

namespace qs {
namespace {

// Does not stop at the first match. In equippedItems the last match is the one equipped most
// recently.
ItemContainer* LastWithID(const InventoryManager::Items& items, const std::string& id) {
    ItemContainer* last = nullptr;
    for (ItemContainer* container : items) {
        if (container->item.ID == id) last = container;
    }
    return last;
}

// Compares addresses, not IDs, so two containers with the same ID count as different items.
bool Holds(const InventoryManager::Items& items, const ItemContainer* item) {
    return std::ranges::find(items, item) != items.end();
}

}  // namespace

// Defined here because InventoryManager.h already includes ItemContainer.h, so that header cannot
// include it in turn.
bool ItemContainer::isEquipped() const { return InventoryManager::Instance()->ItemEquipped(*this); }

void InventoryManager::OnEnable() {
    Listen(Player::OnItemProgressionLoaded, &InventoryManager::ItemProgressionLoaded);
    Listen(AccountManager::OnDeeplinkReceived, &InventoryManager::DeepLinkReceived);
}

void InventoryManager::GainItem(ItemContainer& container, Callback<> continueAction) {
    ItemData& item = container.item;
    // An item already owned skips the pop-up, the XP and the save, but the continuation still
    // runs. RedeemBalloon relies on this to stamp the passport of a player who already has the
    // balloon.
    if (item.isGained) return continueAction();

    Log::Info("ItemManager Gained Item: [{}]", item.itemName);
    // Set and saved before the pop-up is shown, so ownership does not depend on the player
    // finishing with it.
    item.isGained = true;
    SaveItemProgression();

    const bool isAnnounced = item.itemType == ItemType::Single;
    if (isAnnounced) {
        if (CursorManager::instance) CursorManager::instance->CursorDefault();
        // Holds copies because continueAction is a parameter that ends with this call, while the
        // pop-up may run the lambda later.
        const auto award = [id = item.ID, continueAction] {
            Player::localUserProfile->ClientAddXP(XPEventType::Item, id, LocalFaction());
            continueAction();
        };
        UIItemModalDisplayReward::Instance()->SetItemContainer(container, {*this, award});
    }
    UIJournal::Instance()->AddInventoryItem(container, false);
    // For a Single item the pop-up's lambda runs the continuation instead, so it is not run twice.
    if (!isAnnounced) continueAction();
}

void InventoryManager::RemoveItem(ItemContainer& container, Callback<> continueAction) {
    Log::Info("ItemManager Removed Item: [{}]", container.item.itemName);
    UIJournal::Instance()->RemoveInventoryItem(container);
    // Must be cleared before the save, which writes out only items that are gained.
    container.item.isGained = false;
    SaveItemProgression();
    continueAction();
}

void InventoryManager::EquipItem(ItemContainer& item, const Items& ignoreContainers) {
    Log::Info("Equipt Item");
    // The same item a second time is taken off. With a cup equipped, equipping a skateboard that
    // is in ignoreContainers leaves both; equipping a hat next, with the skateboard still ignored,
    // leaves the skateboard and the hat.
    if (ItemEquipped(item)) {
        UnequipItem(item);
    } else {
        // Stepping on the skateboard takes nothing out of the hand.
        if (!Holds(ignoreContainers, &item)) TakeOutAllBut(ignoreContainers);
        equippedItems.push_back(&item);
    }
    SaveItemProgression();
}

// Changes only the list. Unlike PutAway, it does not switch off the avatar's action.
bool InventoryManager::TakeOutAllBut(const Items& kept) {
    return std::erase_if(equippedItems, [&](const ItemContainer* item) { return !Holds(kept, item); }) > 0;
}

void InventoryManager::UnequipItemsExcept(const Items& ignoreContainers) {
    if (TakeOutAllBut(ignoreContainers)) SaveItemProgression();
}

bool InventoryManager::ItemEquipped(const ItemContainer& item) const { return Holds(equippedItems, &item); }

ItemContainer* InventoryManager::GetEquippedItemByID(const std::string& equippedItemID) const {
    return LastWithID(equippedItems, equippedItemID);
}

ItemContainer* InventoryManager::GetItemByID(const std::string& itemID) const {
    return LastWithID(allItems, itemID);
}

std::vector<std::string> InventoryManager::GetEquippedItemsID() const {
    std::vector<std::string> ids;
    for (const ItemContainer* container : equippedItems) ids.push_back(container->item.ID);
    return ids;
}

std::vector<std::string> InventoryManager::GetGainedItemsID() const {
    std::vector<std::string> ids;
    for (const ItemContainer* container : allItems) {
        if (container->item.isGained) ids.push_back(container->item.ID);
    }
    return ids;
}

// Writes the full list every time, one record for each gained item, so an item missing from it
// counts as not gained at the next load.
void InventoryManager::SaveItemProgression() {
    const auto progression = Shared<ItemProgression>::New();
    for (const ItemContainer* container : allItems) {
        if (!container->item.isGained) continue;
        progression->itemProgression.push_back(
            Shared<ItemProgress>::New(container->item.ID, true, ItemEquipped(*container)));
    }
    Player::localUserProfile->UpdateItemProgression(progression);
}

void InventoryManager::ItemProgressionLoaded(const Shared<ItemProgression>& progression) {
    while (!equippedItems.empty()) PutAway(*equippedItems.back());
    UIJournal& journal = *UIJournal::Instance();
    journal.ClearAllInventoryItems();

    Items toEquip;
    for (ItemContainer* container : allItems) {
        container->item.isGained = false;
        // There is no break after a match, so with several records for one ID the last decides
        // isGained. An item without a record stays not gained.
        for (const Shared<ItemProgress>& stored : progression->itemProgression) {
            if (!stored || stored->itemID != container->item.ID) continue;
            container->item.LoadItemProgress(*stored);
            journal.AddInventoryItem(*container, true);
            // Queued once at most, since EquipItem toggles and a second call would take the item
            // off again.
            if (stored->isEquipped && !Holds(toEquip, container)) toEquip.push_back(container);
        }
    }

    // Equipping saves, so it must wait until every item is loaded.
    for (ItemContainer* container : toEquip) Player::localPlayer->TriggerAction(*container);
}

void InventoryManager::PutAway(ItemContainer& container) {
    if (!ItemEquipped(container)) return;
    // Leaves the list first, so that anything reached from TriggerAction already sees the item as
    // unequipped.
    UnequipItem(container);
    Player::localPlayer->TriggerAction(container.item.actionID, false, true,
                                       Player::TriggerActionType::Disable);
}

void InventoryManager::DeepLinkReceived(const std::string& deepLinkAction, const std::string& deepLinkID) {
    if (deepLinkAction == "item") {
        for (ItemContainer* container : allItems) {
            if (container->item.ID == deepLinkID && !ItemEquipped(*container)) GainItem(*container);
        }
    } else if (deepLinkAction == "redeem") {
        // For "balloon" this returns without effect, as the coupon table has no such ID.
        RedeemCoupon(deepLinkID);
        if (deepLinkID == "balloon") RedeemBalloon();
    }
}

}  // namespace qs

#pragma once

#include <string>
#include <vector>

#include "foundation/util/Singleton.h"
#include "world/items/ItemContainer.h"

namespace qs {

struct ItemProgression;

/// What the local player owns and has equipped.
class InventoryManager : public Singleton<InventoryManager> {
public:
    using Items = std::vector<ItemContainer*>;

    /// Each use of an item's object in the world.
    static inline StaticEvent<ItemContainer&> OnItemInteracted;

    Items allItems;
    Items equippedItems;  ///< In the order they were equipped.

    /// `continueAction` runs once the item is in the inventory: after the pop-up, when there is one.
    void GainItem(ItemContainer& item, Callback<> continueAction = {});
    /// Unequip it first.
    void RemoveItem(ItemContainer& item, Callback<> continueAction = {});

    /// Toggles the item and saves. It takes the place of any other, unless one of the two is ignored.
    void EquipItem(ItemContainer& item, const Items& ignoreContainers);
    void UnequipItem(ItemContainer& item) { std::erase(equippedItems, &item); }
    /// Unequips it and also takes it out of the hand; nothing when it is not equipped.
    void PutAway(ItemContainer& item);
    /// Both save when they put anything away, or the next start would equip it again.
    void UnequipItemsExcept(const Items& ignoreContainers);
    void UnequipItems() { UnequipItemsExcept({}); }
    bool ItemEquipped(const ItemContainer& item) const;

    /// Both give the last match, or null.
    ItemContainer* GetEquippedItemByID(const std::string& equippedItemID) const;
    ItemContainer* GetItemByID(const std::string& itemID) const;
    std::vector<std::string> GetEquippedItemsID() const;
    std::vector<std::string> GetGainedItemsID() const;

    void SaveItemProgression();
    void InteractWithItem(ItemContainer& item) { OnItemInteracted.Raise(item); }

private:
    void OnEnable() override;
    void ItemProgressionLoaded(const Shared<ItemProgression>& progression);
    /// Whether there was anything to take out.
    bool TakeOutAllBut(const Items& kept);

    void DeepLinkReceived(const std::string& deepLinkAction, const std::string& deepLinkID);
    void RedeemCoupon(const std::string& id);
    void RedeemBalloon();
};

}  // namespace qs

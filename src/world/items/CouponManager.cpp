/*
 * Listens for deep links and, when the action is "redeem", puts away the equipped item whose ID
 * the link names. The ID "Coffee" also earns a sticker. An item that is owned but not equipped is
 * passed over here.
 */
#include "world/items/CouponManager.h"

#include "engine/core/Random.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/Faction.h"
#include "world/items/AwardSticker.h"
#include "world/items/InventoryManager.h"
#include "world/items/ItemContainer.h"
#include "world/items/PassportStickerData.h"

namespace qs {

void CouponManager::OnEnable() {
    Listen(AccountManager::OnDeeplinkReceived, &CouponManager::DeepLinkReceived);
}

void CouponManager::DeepLinkReceived(const std::string& action, const std::string& id) {
    if (action != "redeem") return;
    Log::Info("Comparing DeepLinkAction to current data");
    InventoryManager& inventory = *InventoryManager::Instance();
    // These IDs are a copy, so PutAway can erase from equippedItems while the loop runs.
    for (const std::string& equippedID : inventory.GetEquippedItemsID()) {
        if (equippedID != id) continue;
        Log::Info("Attempting to redeem {} coupon.", id);
        inventory.PutAway(*inventory.GetEquippedItemByID(id));
        if (id != "Coffee") continue;
        AwardSticker(StickerType::FreeCoffee, Faction(Random::Int(0, facultyCount)),
                     "Go to AV Auditorium to claim your free popcorn");
        Log::Info("Redeemed Free Coffee Coupon");
    }
}

}  // namespace qs

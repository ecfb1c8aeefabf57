#include "world/items/CouponManager.h"

#include "engine/core/Random.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/Faction.h"
#include "player/avatar/Player.h"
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
    for (const std::string& equippedID : inventory.GetEquippedItemsID()) {
        if (equippedID != id) continue;
        Log::Info("Attempting to redeem {} coupon.", id);
        ItemContainer& coupon = *inventory.GetEquippedItemByID(id);
        inventory.UnequipItem(coupon);
        // Or it would stay in the hand, with no journal entry left to put it away by.
        Player::localPlayer->TriggerAction(coupon.item.actionID, false, true,
                                           Player::TriggerActionType::Disable);
        if (id != "Coffee") continue;
        AwardSticker(StickerType::FreeCoffee, Faction(Random::Int(0, facultyCount)),
                     "Go to AV Auditorium to claim your free popcorn");
        Log::Info("Redeemed Free Coffee Coupon");
    }
}

}  // namespace qs

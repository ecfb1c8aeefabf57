/*
 * Keeps the itemUnlocked flags in step with the player's stored unlocks. Every lockable piece
 * starts locked, a loaded list sets the flags afresh, and a deeplink unlocks a piece, stores the
 * whole list again and shows the reward.
 */
#include "engine/core/Strings.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/Wardrobe.h"
#include "world/items/UIItemModalDisplayReward.h"

namespace qs {

void Wardrobe::OnEnable() {
    for (WardrobeItem* item : unlockableItems) item->itemUnlocked = false;
    if (!forceNotInstance) Listen(Player::OnWardrobeUnlocksLoaded, &Wardrobe::LoadUnlocks);
    Listen(AccountManager::OnDeeplinkReceived, &Wardrobe::DeeplinkReceived);
}

void Wardrobe::LoadUnlocks(const Shared<WardrobeUnlocks>& unlocks) {
    for (WardrobeItem* item : unlockableItems) {
        // The flag is assigned, not just raised, so a piece absent from the list is locked again.
        item->itemUnlocked = std::ranges::any_of(
            unlocks->itemIDs, [&](const std::string& id) { return ToLower(id) == ToLower(item->itemID); });
    }
}

void Wardrobe::UnlockItem(WardrobeItem& item) {
    // Repeats stop here, without event or store. The flag is set first, so the list gathered below
    // includes this piece.
    if (std::exchange(item.itemUnlocked, true)) return;
    OnWardrobeItemUnlocked.Raise(item);
    const auto unlocks = Shared<WardrobeUnlocks>::New();
    for (const WardrobeItem* unlockable : unlockableItems) {
        if (unlockable->itemUnlocked) unlocks->itemIDs.emplace_back(unlockable->itemID);
    }
    Player::localUserProfile->UpdateWardrobeUnlocks(unlocks);
}

void Wardrobe::DeeplinkReceived(const std::string& action, const std::string& id) {
    if (action != "wardrobeitem") return;
    for (WardrobeItem* item : unlockableItems) {
        if (item->itemID != id) continue;
        UnlockItem(*item);
        UIItemModalDisplayReward::Instance()->SetWardrobeItem(*item);
    }
}

}  // namespace qs

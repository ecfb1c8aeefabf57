/*
 * Pays out rewards to the local player: XP goes through the profile and is followed by a sticker,
 * while a cosmetic piece is unlocked in the wardrobe.
 */
#include "npc/quests/QuestReward.h"

#include "engine/core/Log.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/Wardrobe.h"
#include "world/items/AwardSticker.h"

namespace qs {

void QuestRewardXP::Reward(Faction faction, const std::string& questID, const std::string& description) {
    Player::localUserProfile->ClientAddXPValue(xp, faction, questID);
    Log::Info("Quest rewarded: [{0}] XP", xp);
    AwardSticker(stickerData.stickerType, faction, description);
}

void QuestRewardCosmeticItem::Reward(Faction, const std::string& questID, const std::string&) {
    // With alwaysReward the unlock is requested even for a piece the player has; without it, only
    // for a locked one.
    if (alwaysReward || !item->itemUnlocked) Wardrobe::localPlayerWardrobe->UnlockItem(*item);
    Log::Info("Quest rewarded: Item unlocked [{}] for [{}]", item->itemID, questID);
}

}  // namespace qs

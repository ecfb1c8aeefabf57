#include "npc/quests/QuestReward.h"

#include "foundation/profile/UserProfile.h"
#include "foundation/util/Dates.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/journal/UIJournal.h"

namespace qs {

void AwardSticker(PassportStickerData sticker) {
    sticker.dateAchieved = ShortDate(DateTime::LocalNow());
    UIJournal::Instance()->AddPassportSticker(Shared<PassportStickerData>::New(std::move(sticker)), false);
}

void QuestRewardXP::Reward(Faction faction, const std::string& questID, const std::string& description) {
    Player::localUserProfile->ClientAddXPValue(xp, faction, questID);
    Log::Info("Quest rewarded: [{0}] XP", xp);
    AwardSticker(
        {.stickerType = stickerData.stickerType, .description = description, .stickerFaction = faction});
}

void QuestRewardCosmeticItem::Reward(Faction, const std::string& questID, const std::string&) {
    if (alwaysReward || !item->itemUnlocked) Wardrobe::localPlayerWardrobe->UnlockItem(*item);
    Log::Info("Quest rewarded: Item unlocked [{}] for [{}]", item->itemID, questID);
}

}  // namespace qs

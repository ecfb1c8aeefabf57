#pragma once

#include "engine/ui/Image.h"
#include "world/items/PassportStickerData.h"

namespace qs {

struct WardrobeItem;

class QuestReward {
public:
    virtual ~QuestReward() = default;

    Sprite rewardIcon;
    /// False on a step's cosmetic reward: a player who has the piece gets nothing at all for that step.
    bool alwaysReward = true;

    virtual void Reward(Faction faction, const std::string& questID, const std::string& description) = 0;
};

using QuestRewards = std::vector<std::shared_ptr<QuestReward>>;

/// XP, which the server pays until the quest has been completed once, and a sticker for the passport.
class QuestRewardXP : public QuestReward {
public:
    int xp = 0;
    PassportStickerData stickerData;

    void Reward(Faction faction, const std::string& questID, const std::string& description) override;
};

class QuestRewardCosmeticItem : public QuestReward {
public:
    WardrobeItem* item = nullptr;

    void Reward(Faction faction, const std::string& questID, const std::string& description) override;
};

}  // namespace qs

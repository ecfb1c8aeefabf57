#pragma once

#include "foundation/util/Singleton.h"
#include "npc/quest_ui/UIQuestCard.h"

namespace qs {

/// Confirms a coupon that is being redeemed. Its completion runs when it has faded out.
class UIQuestItemRedeemDisplay : public Singleton<UIQuestItemRedeemDisplay> {
public:
    Ref<UIQuestCard> card;
    Ref<UIQuestModalRewardIcon> uIQuestModalRewardIcon;
    Ref<Text> questTitleText;
    Ref<Text> questRewardText;

    /// It takes the place of a coupon on show, so a link that is opened twice redeems once. The card takes
    /// the local player's colour, and shows no XP.
    void SetQuestItemRedeemData(ItemContainer& itemContainer, int xp, Faction factionAlignment,
                                Callback<> completeAction);
    void Continue() { card->Continue(); }
};

}  // namespace qs

/*
 * Shows a redeemed item on its own card, with one fixed icon instead of the card's pool.
 */
#include "npc/quest_ui/UIQuestItemRedeemDisplay.h"

#include "engine/ui/Text.h"
#include "world/LocalPlayer.h"
#include "world/items/ItemContainer.h"

namespace qs {

void UIQuestItemRedeemDisplay::SetQuestItemRedeemData(ItemContainer& itemContainer, int, Faction,
                                                      Callback<> completeAction) {
    // The container is held by reference and has to outlive the opening.
    const auto fill = [this, &itemContainer] {
        const ItemData& item = itemContainer.item;
        uIQuestModalRewardIcon->SetIconColour(item.itemSprite,
                                              ProfileDataExtensions::GetColour(LocalFaction()));
        // Has to follow SetIconColour, which clears the item.
        uIQuestModalRewardIcon->SetItemReward(itemContainer);
        questTitleText->text = item.itemName;
        questRewardText->text = item.itemDescription;
        card->OnFactionShown.Raise(LocalFaction());
    };
    // With the queue emptied, Open shows this coupon now instead of after the old one.
    card->Dismiss();
    card->Open(fill, std::move(completeAction));
}

}  // namespace qs

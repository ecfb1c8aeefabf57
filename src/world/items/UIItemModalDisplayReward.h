#pragma once

#include <deque>

#include "foundation/util/Singleton.h"
#include "world/items/ItemContainer.h"

namespace qs {

class CanvasGroup;
class Text;
struct WardrobeItem;

class UIQuestModalRewardIcon;

/// Announces a newly won item or wardrobe piece. Rewards that arrive while it is open wait their turn.
class UIItemModalDisplayReward : public Singleton<UIItemModalDisplayReward> {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> itemNameText;
    Ref<Text> itemDescriptionText;
    Ref<UIQuestModalRewardIcon> uIQuestModalRewardIcon;
    Event<> OnShown;

    /// `completeAction` runs once, when the player continues from this reward.
    void SetItemContainer(ItemContainer& item, Callback<> completeAction = {});
    void SetWardrobeItem(WardrobeItem& item, Callback<> completeAction = {});
    void Continue();

private:
    /// Of its two things, one is set.
    struct Reward {
        ItemContainer* item = nullptr;
        WardrobeItem* piece = nullptr;
        Callback<> completeAction;
    };

    void OnEnable() override;
    void Enqueue(Reward reward);
    void ShowNext();
    void SetTakesInput(bool takesInput);

    std::deque<Reward> rewards;  ///< The one on show comes first.
    bool busy = false;           ///< From the start of a fade-in to the end of its fade-out.
};

}  // namespace qs

/*
 * Shows queued rewards one at a time in a modal. Both setters feed `Enqueue`, and `ShowNext`
 * displays the front of the queue if nothing is on show and a local player exists. `Continue`
 * fades the modal out, removes the reward and runs its action, and the end of the fade calls
 * `ShowNext` again.
 */
#include "world/items/UIItemModalDisplayReward.h"

#include "engine/ui/Text.h"
#include "foundation/profile/Faction.h"
#include "foundation/ui/UITween.h"
#include "npc/quest_ui/UIQuestModalRewardIcon.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/WardrobeItem.h"
#include "world/LocalPlayer.h"

namespace qs {
namespace {

constexpr float fadeSeconds = 0.2F;

}  // namespace

void UIItemModalDisplayReward::OnEnable() {
    // A reward that was queued without a local player gets its turn here.
    Listen(Player::OnLocalPlayerConnected, &UIItemModalDisplayReward::ShowNext);
}

void UIItemModalDisplayReward::SetItemContainer(ItemContainer& item, Callback<> completeAction) {
    Player::localPlayer->ActivateMouseForGamepad();
    Enqueue({.item = &item, .completeAction = std::move(completeAction)});
}

void UIItemModalDisplayReward::SetWardrobeItem(WardrobeItem& item, Callback<> completeAction) {
    Enqueue({.piece = &item, .completeAction = std::move(completeAction)});
}

// The queue holds bare pointers, so the item or piece must outlive its wait and its display.
void UIItemModalDisplayReward::Enqueue(Reward reward) {
    rewards.push_back(std::move(reward));
    ShowNext();
}

void UIItemModalDisplayReward::ShowNext() {
    if (busy || rewards.empty() || !Player::localPlayer) return;
    busy = true;
    // Input stays off until the fade-in ends, and `Continue` refuses to run before then.
    UITween::FadeInActiveCanvas(canvasGroup, fadeSeconds, 0, {*this, [this] { SetTakesInput(true); }});

    const Reward& reward = rewards.front();
    const Colour background = ProfileDataExtensions::GetColour(LocalFaction());
    if (reward.item) {
        itemNameText->text = reward.item->item.itemName;
        itemDescriptionText->text = reward.item->item.itemDescription;
        uIQuestModalRewardIcon->SetIconColour(reward.item->item.itemSprite, background);
        uIQuestModalRewardIcon->SetItemReward(*reward.item);
    } else {
        itemNameText->text = reward.piece->itemName;
        itemDescriptionText->text = reward.piece->itemDescription;
        uIQuestModalRewardIcon->SetIconColour(reward.piece->itemImage, background);
        uIQuestModalRewardIcon->SetWardrobeReward(*reward.piece);
    }
    OnShown.Raise();
}

void UIItemModalDisplayReward::Continue() {
    if (!canvasGroup->interactable || rewards.empty()) return;
    SetTakesInput(false);
    // `busy` drops only after the fade-out, so a reward queued meanwhile can't replace the texts
    // while they are still visible.
    const auto fadedOut = [this] {
        busy = false;
        ShowNext();
    };
    UITween::FadeOutActiveCanvas(canvasGroup, fadeSeconds, 0, {*this, fadedOut});

    // Without a connection nothing could be paid, so the reward comes up again after the next one.
    if (!Player::localPlayer) return;
    Player::localPlayer->DeactivateMouseForGamepad();
    // The callback is copied out because `pop_front` destroys the reward that holds it. Popping
    // first also means that an action which queues another reward finds the finished one already
    // gone.
    const Callback<> completeAction = rewards.front().completeAction;
    rewards.pop_front();
    completeAction();
}

void UIItemModalDisplayReward::SetTakesInput(bool takesInput) {
    canvasGroup->interactable = takesInput;
    canvasGroup->blocksPointer = takesInput;
}

}  // namespace qs

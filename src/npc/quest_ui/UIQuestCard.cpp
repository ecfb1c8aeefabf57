/*
 * Runs a queue of openings through one card. The front entry is the one on show and stays queued
 * until its fade-out ends, so Open can tell by the queue's size whether to show at once or wait.
 * Continue starts the fade-out, then Closed removes the entry and shows the next.
 */
#include "npc/quest_ui/UIQuestCard.h"

#include "engine/ui/Canvas.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITween.h"
#include "npc/quests/QuestManager.h"
#include "player/avatar/Player.h"

namespace qs {

void UIQuestCard::OnEnable() { Listen(QuestManager::OnQuestsReset, &UIQuestCard::Dismiss); }

void UIQuestCard::Open(Action fill, Callback<> completeAction) {
    openings.push_back({std::move(fill), std::move(completeAction)});
    if (openings.size() == 1) ShowFirst();
}

void UIQuestCard::ShowFirst() {
    openings.front().fill();
    if (countsAtOnce) CountAsOpen(true);
    const auto opened = [this] {
        SetTakesInput(true);
        CountAsOpen(true);
    };
    fade = UITween::FadeInActiveCanvas(canvasGroup, fadeSeconds, 0, {*this, opened});
}

void UIQuestCard::Continue() {
    // Input is on only from the end of the fade-in to the first Continue, so a second click does
    // nothing.
    if (!canvasGroup->interactable) return;
    SetTakesInput(false);
    CountAsOpen(false);
    // Taking the completion out leaves an empty one for Closed to call, so it runs once, either
    // here or there.
    const Callback<> now =
        completesAfterFade ? Callback<>() : std::exchange(openings.front().completeAction, {});
    fade = UITween::FadeOutActiveCanvas(canvasGroup, fadeSeconds, 0, {*this, &UIQuestCard::Closed});
    if (Player::localPlayer) Player::localPlayer->DeactivateMouseForGamepad();
    now();
}

void UIQuestCard::Closed() {
    ReturnIcons();
    const Opening done = std::move(openings.front());
    openings.pop_front();
    OnClosed.Raise();
    if (IsInUse()) ShowFirst();
    // Last, because a completion may call Open. On an empty queue that shows the card, and a check
    // made afterwards would fill it a second time.
    done.completeAction();
}

void UIQuestCard::Dismiss() {
    if (!IsInUse()) return;
    // Stopped before the queue is emptied, as the end of a fade-out calls Closed, which needs a
    // front entry.
    fade.Stop();
    openings.clear();
    canvasGroup->alpha = 0;
    SetTakesInput(false);
    CountAsOpen(false);
    ReturnIcons();
    OnClosed.Raise();
}

void UIQuestCard::SetTakesInput(bool takesInput) {
    canvasGroup->interactable = canvasGroup->blocksPointer = takesInput;
}

void UIQuestCard::CountAsOpen(bool open) {
    // Only a change is reported: with countsAtOnce, true is passed twice per opening, yet
    // InUI(true) is called once.
    if (std::exchange(counted, open) != open) UIManager::InUI(open);
}

UIQuestModalRewardIcon& UIQuestCard::AddIcon(const QuestReward& reward, int xp, Faction faction) {
    UIQuestModalRewardIcon& icon = poolRewardIcons->GetFromObjectPool();
    icon.object().SetAsLastSibling();
    const Colour colour = ProfileDataExtensions::GetColour(faction);
    if (dynamic_cast<const QuestRewardXP*>(&reward)) {
        icon.SetXPColour(xp, reward.rewardIcon, colour);
    } else {
        icon.SetIconColour(reward.rewardIcon, colour);
    }
    return *icons.emplace_back(icon);
}

void UIQuestCard::ReturnIcons() {
    for (const auto& icon : std::exchange(icons, {})) poolRewardIcons->ReturnToObjectPool(*icon);
}

}  // namespace qs

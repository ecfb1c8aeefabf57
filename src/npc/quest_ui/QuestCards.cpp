/*
 * Fills the cards that open a quest, close it and reward a step. Each hands its texts and icons as
 * a closure to the shared UIQuestCard, which runs it when that request's turn comes, so a later
 * request does not overwrite a card on show. Of the three, only the reward card grants anything,
 * and it does so during the call, not when the card appears.
 */
#include "npc/quest_ui/QuestCards.h"

#include "engine/ui/Text.h"

namespace qs {

namespace {

/// An empty text takes no room.
void SetOptionalText(Text* field, const std::string& text) {
    if (!field) return;
    field->text = text;
    // Set both ways, because the card is reused: a field that one quest left empty has to come
    // back for the next.
    field->object().SetActive(!text.empty());
}

}  // namespace

void UIQuestModalDisplay::SetQuestTaskData(const std::string& questTitle, const Sprite& questHeader,
                                           const std::string& questIntro, const std::string& questBody,
                                           const std::string& questConclusion, const QuestRewards& rewards,
                                           int xp, Faction factionAlignment, Callback<> completeAction) {
    // Captures copies, since a queued fill can run after the caller's strings and reward list are
    // gone.
    const auto fill = [=, this] {
        questTitleText->text = questTitle;
        questHeaderImage->sprite = questHeader;
        SetOptionalText(questIntroText, questIntro);
        SetOptionalText(questBodyText, questBody);
        SetOptionalText(questConclusionText, questConclusion);
        for (const auto& reward : rewards) card->AddIcon(*reward, xp, factionAlignment);
        card->OnFactionShown.Raise(factionAlignment);
    };
    card->Open(fill, std::move(completeAction));
}

void UIQuestModalDisplayConclusion::SetQuestTaskData(const std::string& questTitle, const Sprite& questHeader,
                                                     const std::string& questConclusion,
                                                     const QuestRewards& rewards, int xp,
                                                     Faction factionAlignment, Callback<> completeAction) {
    const auto fill = [=, this] {
        questTitleText->text = questTitle;
        questHeaderImage->sprite = questHeader;
        SetOptionalText(questConclusionText, questConclusion);
        for (const auto& reward : rewards) card->AddIcon(*reward, xp, factionAlignment);
        card->OnFactionShown.Raise(factionAlignment);
    };
    card->Open(fill, std::move(completeAction));
}

void UIQuestModalDisplayReward::SetQuestTaskData(const std::string& questTitle, const std::string& questID,
                                                 const std::string& questRewardDescription,
                                                 const QuestRewards& rewards, Faction factionAlignment,
                                                 Callback<> completeAction) {
    QuestRewards shown;
    for (const auto& reward : rewards) {
        // Granted before any card is queued, so the reward does not wait for the player. XP is
        // granted like the rest and only left out of `shown`.
        reward->Reward(factionAlignment, questID, questTitle);
        if (!dynamic_cast<const QuestRewardXP*>(reward.get())) shown.push_back(reward);
    }
    if (shown.empty()) return;

    const auto fill = [=, this] {
        questTitleText->text = questTitle;
        questRewardText->text = questRewardDescription;
        for (const auto& reward : shown) {
            // The 0 is never displayed, as XP was filtered out above. The wardrobe piece is set
            // after AddIcon, whose reset of the icon would clear it.
            UIQuestModalRewardIcon& icon = card->AddIcon(*reward, 0, factionAlignment);
            if (const auto* cosmetic = dynamic_cast<const QuestRewardCosmeticItem*>(reward.get()))
                icon.SetWardrobeReward(*cosmetic->item);
        }
        card->OnFactionShown.Raise(factionAlignment);
    };
    card->Open(fill, std::move(completeAction));
}

}  // namespace qs

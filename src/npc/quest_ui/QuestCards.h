#pragma once

#include "foundation/util/Singleton.h"
#include "npc/quest_ui/UIQuestCard.h"

namespace qs {

/// The card that opens a quest. Any of its three body texts may be left out of the layout.
class UIQuestModalDisplay : public Singleton<UIQuestModalDisplay> {
public:
    Ref<UIQuestCard> card;
    Ref<Text> questTitleText;
    Ref<Image> questHeaderImage;
    Ref<Text> questIntroText;
    Ref<Text> questBodyText;
    Ref<Text> questConclusionText;

    void SetQuestTaskData(const std::string& questTitle, const Sprite& questHeader,
                          const std::string& questIntro, const std::string& questBody,
                          const std::string& questConclusion, const QuestRewards& rewards, int xp,
                          Faction factionAlignment, Callback<> completeAction);
    void Continue() { card->Continue(); }
};

/// The card that closes a quest.
class UIQuestModalDisplayConclusion : public Singleton<UIQuestModalDisplayConclusion> {
public:
    Ref<UIQuestCard> card;
    Ref<Text> questTitleText;
    Ref<Image> questHeaderImage;
    Ref<Text> questConclusionText;

    void SetQuestTaskData(const std::string& questTitle, const Sprite& questHeader,
                          const std::string& questConclusion, const QuestRewards& rewards, int xp,
                          Faction factionAlignment, Callback<> completeAction);
    void Continue() { card->Continue(); }
};

/// Grants a step's rewards, and shows those that are not XP. With none to show it stays shut.
class UIQuestModalDisplayReward : public Singleton<UIQuestModalDisplayReward> {
public:
    Ref<UIQuestCard> card;
    Ref<Text> questTitleText;
    Ref<Text> questRewardText;

    void SetQuestTaskData(const std::string& questTitle, const std::string& questID,
                          const std::string& questRewardDescription, const QuestRewards& rewards,
                          Faction factionAlignment, Callback<> completeAction = {});
    void Continue() { card->Continue(); }
};

}  // namespace qs

/*
 * Runs the quest steps that show a card or wait for other quests. Each Instantiate calls the base
 * first, which links the task to its step and quest, as Complete needs that link. Cards get a
 * callback that runs Complete, while QuestTask_QuestLine listens for OnQuestCompleted. Completing
 * a task may move the whole quest on before the call returns.
 */
#include "npc/quests/CardTasks.h"

#include "npc/quest_ui/QuestCards.h"
#include "npc/quests/QuestManager.h"
#include "player/wardrobe/Wardrobe.h"
#include "world/items/AwardSticker.h"
#include "world/items/UIItemModalDisplayReward.h"

namespace qs {

namespace {

/// Rewards as a card shows them: all the XP on the first XP reward's icon.
struct Preview {
    QuestRewards rewards;
    int xp = 0;
    bool hasXP = false;

    // hasXP lasts between calls, so XP from the quest and its steps shares one icon. XP 50, a hat
    // and XP 30 leave two rewards, the first XP and the hat, with xp at 80.
    void Add(const QuestRewards& more) {
        for (const auto& reward : more) {
            const auto* points = dynamic_cast<const QuestRewardXP*>(reward.get());
            if (points) xp += points->xp;
            if (!points || !std::exchange(hasXP, true)) rewards.push_back(reward);
        }
    }
};

}  // namespace

void QuestTask_QuestIntro::Instantiate(QuestTaskData& step, QuestData& quest) {
    QuestTask::Instantiate(step, quest);
    Log::Info("Displaying intro");
    Preview preview;
    preview.Add(quest.questRewards);
    for (const QuestTaskData& each : quest.questTaskData) preview.Add(each.questRewards);
    UIQuestModalDisplay::Instance()->SetQuestTaskData(
        questTitle, questHeader, questIntroduction, questBody, questConclusion, preview.rewards, preview.xp,
        quest.factionAlignment, {*this, [this] { Complete(); }});
}

void QuestTask_QuestConclusion::Instantiate(QuestTaskData& step, QuestData& quest) {
    QuestTask::Instantiate(step, quest);
    Log::Info("Displaying conclusion");
    Preview preview;
    preview.Add(quest.questRewards);
    UIQuestModalDisplayConclusion::Instance()->SetQuestTaskData(
        quest.questTitle, questHeader, questConclusion, preview.rewards, preview.xp, quest.factionAlignment,
        {*this, [this] { Complete(); }});
}

void QuestTask_QuestConclusion::Complete() {
    // If this was the last open task of the last step, the quest has already been through Finish
    // when CompleteQuest is called.
    QuestTask::Complete();
    QuestManager::Instance()->CompleteQuest(*questData);
}

void QuestTask_QuestLine::Instantiate(QuestTaskData& step, QuestData& quest) {
    QuestTask::Instantiate(step, quest);
    // Leaving first keeps a restarted task from joining twice. The direct check at the end catches
    // quests that were finished before this task began.
    QuestContainer::OnQuestCompleted.Leave(*this);
    QuestContainer::OnQuestCompleted.Join(*this, &QuestTask_QuestLine::QuestCompleted);
    QuestCompleted();
}

bool QuestTask_QuestLine::AllQuestsCompleted() const {
    // An empty list counts as completed.
    return std::ranges::all_of(questsToComplete,
                               [](const QuestContainer* other) { return other->quest.isComplete; });
}

void QuestTask_QuestLine::QuestCompleted() {
    if (!AllQuestsCompleted()) return;
    // Must come before Complete, which can finish this task's own quest: that raises
    // OnQuestCompleted again, and the sticker would be awarded twice.
    QuestContainer::OnQuestCompleted.Leave(*this);
    Complete();
}

void QuestTask_QuestLine::Complete() {
    if (addPassportSticker) {
        AwardSticker(passportStickerData.stickerType, passportStickerData.stickerFaction,
                     passportStickerData.description);
    }
    QuestTask::Complete();
}

void QuestTask_RewardModal::Instantiate(QuestTaskData& step, QuestData& quest) {
    QuestTask::Instantiate(step, quest);
    // A piece that is already unlocked completes the task at once, with no pop-up.
    if (wardrobeItem->itemUnlocked) return Complete();
    Wardrobe::localPlayerWardrobe->UnlockItem(*wardrobeItem);
    DisplayReward();
}

void QuestTask_RewardModal::DisplayReward() {
    UIItemModalDisplayReward::Instance()->SetWardrobeItem(*wardrobeItem, {*this, [this] { Complete(); }});
}

}  // namespace qs

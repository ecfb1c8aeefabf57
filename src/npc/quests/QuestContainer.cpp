/*
 * Moves a quest through its steps, rewards them and turns progress into flags for saving. Activate
 * resumes the current step or finds the first incomplete one; EnterStep joins ProgressQuest to it
 * and enables its tasks. A completed task reports to its step, which raises OnQuestTasksCompleted
 * when all are done, and ProgressQuest then enters the next step or calls Finish. These calls
 * nest: a task that completes as it starts can run this chain before Enable returns.
 */
#include "npc/quests/QuestContainer.h"

#include "foundation/profile/UserProfile.h"
#include "npc/quest_ui/QuestCards.h"
#include "npc/quests/QuestManager.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/WardrobeItem.h"
#include "world/ambience/AudioManager.h"

namespace qs {

namespace {

// True for a cosmetic that is already unlocked, unless alwaysReward is set.
bool WithholdsStepRewards(const std::shared_ptr<QuestReward>& reward) {
    const auto* cosmetic = dynamic_cast<const QuestRewardCosmeticItem*>(reward.get());
    return cosmetic && !cosmetic->alwaysReward && cosmetic->item->itemUnlocked;
}

}  // namespace

void QuestTask::Instantiate(QuestTaskData& step, QuestData& quest) {
    questTaskData = &step;
    questData = &quest;
    isComplete = false;
    if (!silent) OnQuestTaskStarted.Raise(*this);
}

void QuestTask::Complete() { questTaskData->Complete(*this); }

void QuestTaskData::Enable(QuestData& quest) {
    // Set before the tasks start, because the last of them may complete at once, and ProgressQuest
    // then disables the step from inside the loop below.
    if (std::exchange(live, true)) return;
    questData = &quest;
    // A task may complete as it starts, and must not find the later ones complete from an earlier run.
    for (const auto& task : questTasks) task->isComplete = false;
    for (const auto& task : questTasks) task->Instantiate(*this, quest);
}

void QuestTaskData::Disable() {
    if (!std::exchange(live, false)) return;
    for (const auto& task : questTasks) task->Dispose();
}

void QuestTaskData::Complete(QuestTask& questTask) {
    if (!questData) return;
    questTask.isComplete = true;
    if (!std::ranges::all_of(questTasks, &QuestTask::isComplete)) return;
    isComplete = true;
    OnQuestTasksCompleted.Raise();
}

// Disable keeps the listeners, so a task can still finish while its step is off. Here they go too,
// and questData is cleared only after it has served to remove the quest's own.
void QuestTaskData::Reset() {
    Disable();
    if (questData) OnQuestTasksCompleted.Leave(*questData);
    for (const auto& task : questTasks) QuestContainer::OnQuestCompleted.Leave(*task);
    questData = nullptr;
    isComplete = false;
}

QuestProgress QuestData::SaveQuestProgress() const {
    QuestProgress progress{.questID = ID};
    // The quest's own flag comes first, then one for each step: with the first of three steps
    // done, false, true, false, false.
    progress.isCompletes.push_back(isComplete);
    for (const QuestTaskData& step : questTaskData) progress.isCompletes.push_back(step.isComplete);
    return progress;
}

void QuestData::LoadQuestProgress(const QuestProgress& questProgress) {
    const auto& flags = questProgress.isCompletes;
    if (questProgress.questID != ID || flags.empty()) return;

    isComplete = flags[0];
    for (std::size_t i = 0; i < questTaskData.size(); ++i) {
        // Flags run one ahead of the steps. If the save is too short, the steps past its end keep
        // the value they had.
        if (i + 1 < flags.size()) {
            questTaskData[i].isComplete = flags[i + 1];
        } else {
            Log::Warning("Unexpected questProgress count [{}]", ID);
        }
    }
}

void QuestData::Activate(QuestContainer& container) {
    questContainer = &container;
    if (currentTaskData) {
        // ProgressQuest is still joined from EnterStep, so enabling is enough.
        if (!isComplete) currentTaskData->Enable(*this);
    } else {
        // Step flags true, false, false give index 1. With no step open, the index equals the step
        // count and nothing is entered.
        const auto open = std::ranges::find(questTaskData, false, &QuestTaskData::isComplete);
        currentTaskIndex = std::size_t(open - questTaskData.begin());
        if (open != questTaskData.end()) EnterStep(*open);
    }
    if (questType == QuestType::Interaction) return;

    const bool hasFirstTask = !questTaskData.empty() && !questTaskData.front().questTasks.empty();
    if (hasFirstTask && !questTaskData.front().questTasks.front()->silent)
        QuestContainer::OnQuestStarted.Raise(*this);
    QuestManager::Instance()->SaveQuestProgression();
}

void QuestData::Deactivate() {
    if (currentTaskData) currentTaskData->Disable();
}

void QuestData::EnterStep(QuestTaskData& step) {
    currentTaskData = &step;
    if (step.questTasks.IsAbsent()) {
        Log::Error("No QuestTask assigned to [{}]", step.taskDescription);
        step.isComplete = true;  // Or the next load would come back here and reward it again.
        return ProgressQuest();
    }
    // Joined before Enable, since the tasks may complete during it and the event would go unheard.
    step.OnQuestTasksCompleted.Join(*this, &QuestData::ProgressQuest);
    step.Enable(*this);
}

void QuestData::ProgressQuest() {
    QuestTaskData& step = *currentTaskData;
    RewardStep(step);
    step.Disable();
    step.OnQuestTasksCompleted.Leave(*this);
    QuestContainer::OnQuestProgressed.Raise(*this);

    // EnterStep may run this method again before it returns, so afterwards currentTaskIndex can be
    // several steps further on.
    if (++currentTaskIndex < questTaskData.size()) {
        EnterStep(questTaskData[currentTaskIndex]);
    } else {
        Finish();
    }
    QuestManager::Instance()->SaveQuestProgression();
}

void QuestData::RewardStep(const QuestTaskData& step) const {
    const auto card = UIQuestModalDisplayReward::Instance();
    Log::Info("Reward modal present: {}", card != nullptr);
    Log::Info("Step: {}", step.taskDescription);
    Log::Info("Step reward description: {}", step.questRewardDescription);
    Log::Info("Step rewards: {}", step.questRewards.size());
    Log::Info("Quest faction: {}", EnumName(factionAlignment));
    Log::Info("Quest ID: {}", ID);
    // One such item keeps back the card for the whole step, its other rewards included.
    if (std::ranges::any_of(step.questRewards, WithholdsStepRewards)) return;

    const std::string text = step.questRewardDescription.empty() ? "Wow! You found something special!"
                                                                 : step.questRewardDescription;
    card->SetQuestTaskData(step.taskDescription, ID, text, step.questRewards, factionAlignment);
}

void QuestData::Finish() {
    AudioManager::Instance()->PlayOneShot2D("event:/WorldInteraction/QuestComplete");
    // Set before the event, because QuestTask_QuestLine reads this flag when it hears of the
    // completion.
    isComplete = true;
    QuestContainer::OnQuestCompleted.Raise(*this);
    for (const auto& reward : questRewards) reward->Reward(factionAlignment, ID, questTitle);
    // Last, since the server pays nothing more for a quest once it has this.
    Player::localUserProfile->ClientAddXP(XPEventType::Quest, ID, factionAlignment);
}

void QuestContainer::ResetQuest() {
    // Activate looks for the first incomplete step, so every step's flag must be cleared along
    // with the index.
    for (QuestTaskData& step : quest.questTaskData) step.Reset();
    quest.isComplete = false;
    quest.currentTaskIndex = 0;
    quest.currentTaskData = nullptr;
}

}  // namespace qs

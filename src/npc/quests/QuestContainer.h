#pragma once

#include <deque>

#include "npc/quests/QuestProgress.h"
#include "npc/quests/QuestReward.h"
#include "npc/quests/QuestTask.h"

namespace qs {

namespace Corbel::Quests {
class QuestContainer;
}
using Corbel::Quests::QuestContainer;

enum class QuestType : std::int32_t {
    Active,
    Event,
    Interaction,  ///< Starts without the hint; its NPCs' cards can be read again while their step lasts.
    Passive,      ///< Starts by itself at every load, and is not saved.
};
QS_ENUM(QuestType, Active, Event, Interaction, Passive)

/// One step of a quest: tasks that must all be completed.
class QuestTaskData {
public:
    Event<> OnQuestTasksCompleted;
    std::string taskDescription;
    bool isComplete = false;
    MaybeList<std::shared_ptr<QuestTask>> questTasks;  ///< A later step without a list is skipped.
    std::string questRewardDescription;
    QuestRewards questRewards;
    QuestData* questData = nullptr;  ///< From its enabling until its quest is reset.

    /// Both do nothing when the step is in that state already.
    void Enable(QuestData& quest);
    void Disable();
    /// Ignored after a reset: what was left on the screen then must not count for the next player.
    void Complete(QuestTask& questTask);
    void Reset();

    bool IsLive() const { return live; }

private:
    bool live = false;
};

/// A quest, and how far the local player has come with it.
class QuestData : public Object {
public:
    bool isComplete = false;
    std::size_t currentTaskIndex = 0;
    std::string ID;  ///< Also the signature of its XP.
    QuestType questType = QuestType::Active;
    std::string questTitle;
    Faction factionAlignment = Faction::general;
    std::deque<QuestTaskData> questTaskData;
    QuestRewards questRewards;
    QuestContainer* questContainer = nullptr;  ///< Both are set by activation.
    QuestTaskData* currentTaskData = nullptr;

    QuestProgress SaveQuestProgress() const;
    void LoadQuestProgress(const QuestProgress& questProgress);

    /// Makes its current step live, or else its first incomplete one.
    void Activate(QuestContainer& container);
    /// The current step's tasks are all complete.
    void ProgressQuest();
    void Deactivate();

private:
    void EnterStep(QuestTaskData& step);
    void RewardStep(const QuestTaskData& step) const;
    void Finish();
};

namespace Corbel::Quests {

/// The peer's QuestCatalogue owns it, so a pointer to it stays good.
class QuestContainer {
public:
    static inline StaticEvent<QuestData&> OnQuestStarted;
    /// Before the quest's own rewards are granted.
    static inline StaticEvent<QuestData&> OnQuestCompleted;
    static inline StaticEvent<QuestData&> OnQuestProgressed;

    QuestData quest;

    /// Takes its tasks out of the world; the next activation starts at the first step.
    void ResetQuest();
};

}  // namespace Corbel::Quests

}  // namespace qs

#pragma once

#include <map>

#include "foundation/util/Singleton.h"
#include "npc/quests/QuestContainer.h"

namespace qs {

struct QuestProgression;

/// On a client: restores the quests from the profile, keeps one in focus, and saves every change.
class QuestManager : public Singleton<QuestManager> {
public:
    /// When the player has finished a quest's conclusion.
    static inline StaticEvent<QuestData&> OnQuestCompleted;
    /// Before a profile's quests are loaded; whatever shows the earlier ones goes away.
    static inline StaticEvent<> OnQuestsReset;

    std::vector<QuestContainer*> allQuests;
    std::vector<QuestContainer*> starterQuests;  ///< These start by themselves.
    std::vector<QuestContainer*> activeQuests;   ///< Started or restored: exactly these are saved.
    QuestContainer* focusedQuest = nullptr;

    /// Starts or resumes it, and sets aside the one that was in focus.
    void ActivateQuest(QuestContainer& questContainer, bool skipAudio);
    void SaveQuestProgression();
    void CompleteQuest(QuestData& questData) { OnQuestCompleted.Raise(questData); }

    /// Points the ring under the avatar at the task's NPC.
    void AddDirectionalTask(QuestTask& task, SceneObject& target);
    void RemoveDirectionalTask(QuestTask& task);

private:
    void OnEnable() override;
    void ResetQuests();
    void QuestProgressionLoaded(const Shared<QuestProgression>& progression);
    void RestoreRecords(const QuestProgression& progression);
    void DeepLinkReceived(const std::string& deepLinkAction, const std::string& deepLinkID);
    bool IsActive(const QuestContainer& quest) const;
    void MarkActive(QuestContainer& quest);
    Routine FocusLastQuest();
    void QuestFinished(QuestData& quest);
    Routine ReturnToSetAside();
    Routine BackportXPHistory();

    std::map<QuestTask*, Ref<SceneObject>> trackingTasks;
    QuestContainer* lastFocused = nullptr;  ///< From a load until a quest has the focus.
    QuestContainer* setAside = nullptr;     ///< Unfinished when another took the focus from it.
};

}  // namespace qs

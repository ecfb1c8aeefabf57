/*
 * Decides which quests run for the local player and which single one has the focus. A loaded
 * profile resets everything, restores the records, starts the starter and passive quests, and a
 * second later gives the focus back to the quest that had it. Every later change of focus goes
 * through ActivateQuest, which remembers one unfinished quest to return to. Saving writes the
 * active quests and the focus back to the profile.
 */
#include "npc/quests/QuestManager.h"

#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "world/ambience/AudioManager.h"

namespace qs {

void QuestManager::OnEnable() {
    ResetQuests();
    Listen(Player::OnQuestProgressionLoaded, &QuestManager::QuestProgressionLoaded);
    Listen(AccountManager::OnDeeplinkReceived, &QuestManager::DeepLinkReceived);
    Listen(QuestContainer::OnQuestCompleted, &QuestManager::QuestFinished);
}

// Routines stop first, so that a delayed focus change begun for the earlier profile cannot wake up
// and activate a quest after the reset.
void QuestManager::ResetQuests() {
    StopAllRoutines();
    for (QuestContainer* quest : allQuests) quest->ResetQuest();
    activeQuests.clear();
    focusedQuest = lastFocused = setAside = nullptr;
    OnQuestsReset.Raise();
}

// A null progression restores nothing, and the starters then begin from their reset state.
void QuestManager::QuestProgressionLoaded(const Shared<QuestProgression>& progression) {
    ResetQuests();
    if (progression) RestoreRecords(*progression);

    // The last focused quest is left out because FocusLastQuest activates it shortly; starting it
    // here as well would activate it twice.
    const auto startsNow = [&](const QuestContainer* quest) {
        return !quest->quest.isComplete && quest != lastFocused;
    };
    for (QuestContainer* starter : starterQuests) {
        MarkActive(*starter);
        // Activated directly and not through ActivateQuest, so that several can run at once
        // without taking the focus from each other or playing the sound.
        if (startsNow(starter)) starter->quest.Activate(*starter);
    }
    if (lastFocused) Run(FocusLastQuest());
    Run(BackportXPHistory());
    for (QuestContainer* quest : allQuests) {
        if (quest->quest.questType == QuestType::Passive && startsNow(quest)) quest->quest.Activate(*quest);
    }
}

// Matches records to quests by ID; a null record or an ID that no quest has is passed over. A
// finished quest can become lastFocused too, but ActivateQuest returns before giving it the focus.
void QuestManager::RestoreRecords(const QuestProgression& progression) {
    for (QuestContainer* quest : allQuests) {
        for (const auto& record : progression.questProgression) {
            if (!record || record->questID != quest->quest.ID) continue;
            quest->quest.LoadQuestProgress(*record);
            if (record->questID == progression.lastActiveQuestID) lastFocused = quest;
            MarkActive(*quest);
        }
    }
}

Routine QuestManager::FocusLastQuest() {
    co_await Seconds(1);
    // If the player has activated an unfinished quest during the wait, lastFocused is already null
    // and that choice stands. Without a local player it is kept, so a save still names the quest.
    if (lastFocused && Player::localPlayer) ActivateQuest(*std::exchange(lastFocused, nullptr), true);
}

// Otherwise the quest that was set aside could only be taken up again at the hub.
void QuestManager::QuestFinished(QuestData& quest) {
    // Only the end of the focused quest leads back to the earlier one; a starter or passive quest
    // that ends in the background changes nothing.
    if (focusedQuest && &focusedQuest->quest == &quest && setAside) Run(ReturnToSetAside());
}

/// After the conclusion's card has had its moment.
Routine QuestManager::ReturnToSetAside() {
    co_await Seconds(1);
    QuestContainer* earlier = std::exchange(setAside, nullptr);
    // Tested again because a second has passed: if the player has taken up another quest, the
    // focus is on an unfinished one and is not pulled away.
    const bool stillFinished = focusedQuest && focusedQuest->quest.isComplete;
    if (earlier && !earlier->quest.isComplete && stillFinished && Player::localPlayer)
        ActivateQuest(*earlier, true);
}

/// Records completions that the server has missed, so that repeating those quests pays nothing.
Routine QuestManager::BackportXPHistory() {
    co_await NextFrame();
    UserProfile* profile = Player::localUserProfile.Get();
    if (!profile) co_return;
    for (const QuestContainer* container : allQuests) {
        const QuestData& quest = container->quest;
        // A quest already in the history is passed over, so running this after each load does not
        // report it again.
        if (quest.isComplete && !profile->data->XPHistory->Has(quest.ID)) {
            profile->ClientAddXP(XPEventType::Quest, quest.ID, quest.factionAlignment);
        }
    }
}

bool QuestManager::IsActive(const QuestContainer& quest) const {
    return std::ranges::count(activeQuests, &quest) > 0;
}

void QuestManager::MarkActive(QuestContainer& quest) {
    if (!IsActive(quest)) activeQuests.push_back(&quest);
}

// The one place where the focus moves. With A in focus, activating B deactivates A and sets it
// aside; activating A again then sets B aside if B is unfinished. A finished quest is only marked
// active, and the focus stays where it was.
void QuestManager::ActivateQuest(QuestContainer& questContainer, bool skipAudio) {
    MarkActive(questContainer);
    if (questContainer.quest.isComplete) return;

    if (focusedQuest && focusedQuest != &questContainer) {
        focusedQuest->quest.Deactivate();
        if (!focusedQuest->quest.isComplete) setAside = focusedQuest;
    }
    // Needed when the focused quest was finished: it did not replace setAside, which may still
    // point to the quest now being resumed.
    if (setAside == &questContainer) setAside = nullptr;
    // Set before Activate, so that a save made while the quest starts already names it as the last
    // active one.
    focusedQuest = &questContainer;
    lastFocused = nullptr;
    questContainer.quest.Activate(questContainer);
    if (!skipAudio) AudioManager::Instance()->PlayOneShot2D("event:/WorldInteraction/QuestAccepted");
}

void QuestManager::SaveQuestProgression() {
    if (!Player::localUserProfile) return;

    const auto progression = Shared<QuestProgression>::New();
    // The starters save in the second before the focus is back, and must not make the profile forget it.
    if (const QuestContainer* focus = focusedQuest ? focusedQuest : lastFocused)
        progression->lastActiveQuestID = focus->quest.ID;
    // Each save carries the whole list and not just the change, so a quest missing from
    // activeQuests is missing from the saved progression.
    for (const QuestContainer* active : activeQuests) {
        progression->questProgression.push_back(
            Shared<QuestProgress>::New(active->quest.SaveQuestProgress()));
    }
    Player::localUserProfile->UpdateQuestProgression(progression);
}

// A quest that is already active is ignored, so opening the same link twice neither restarts it
// nor moves the focus.
void QuestManager::DeepLinkReceived(const std::string& deepLinkAction, const std::string& deepLinkID) {
    if (deepLinkAction != "quest") return;
    for (QuestContainer* quest : allQuests) {
        if (quest->quest.ID == deepLinkID && !IsActive(*quest)) ActivateQuest(*quest, false);
    }
}

// A task already tracked keeps its first target, and the player is not told a second time.
void QuestManager::AddDirectionalTask(QuestTask& task, SceneObject& target) {
    if (trackingTasks.emplace(&task, target).second)
        Player::localPlayer->EnableQuestLocation(&target, task.cameraTrackTask);
}

void QuestManager::RemoveDirectionalTask(QuestTask& task) {
    // Taken out first, so the search below sees only the other tasks. If two tasks point to one
    // NPC, removing the first leaves the location on, and removing the second turns it off.
    const auto tracked = trackingTasks.extract(&task);
    if (!tracked || !Player::localPlayer) return;

    SceneObject* target = tracked.mapped();
    const bool stillWanted =
        std::ranges::any_of(trackingTasks, [&](const auto& other) { return other.second == target; });
    if (target && !stillWanted) Player::localPlayer->DisableQuestLocation(target);
}

}  // namespace qs

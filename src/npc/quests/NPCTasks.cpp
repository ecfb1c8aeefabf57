/*
 * Runs the tasks that take place at an NPC. NPCQuestTask puts a copy of the template under the
 * NPC, gives it the task and lets the subclass fill it through SetUp; a screen that the copy makes
 * comes back through OnSpawned. Complete reports the task done, while Dispose takes the copy away
 * when the step is disabled.
 */
#include "npc/quests/NPCTasks.h"

#include "npc/quest_ui/UIQuestModalDisplayCallToAction.h"
#include "npc/quests/QuestInteractions.h"
#include "npc/quests/QuestManager.h"
#include "npc/registry/NPCManager.h"
#include "world/LocalPlayer.h"

namespace qs {

void NPCQuestTask::Instantiate(QuestTaskData& step, QuestData& quest) {
    QuestTask::Instantiate(step, quest);
    Announce();
    SceneObject* npc = NPCManager::Instance->FindNPCByID(npcID);
    // No copy is placed and the task stays open. Dispose allows for the null process.
    if (!npc) return Log::Error("NPC could not be found [{}]", npcID);

    SceneObject& copy = qs::Instantiate(taskTemplate, npc);
    iQuestTaskProcess = copy.Get<IQuestTaskProcess>();
    // Comes before SetUp, which may interact with the copy at once and so open a screen that needs
    // this callback.
    iQuestTaskProcess->SetQuestTask(*this, {*this, &NPCQuestTask::OnSpawned});
    if (track) QuestManager::Instance()->AddDirectionalTask(*this, *npc);
    SetUp(copy);
}

void NPCQuestTask::Dispose() {
    QuestManager::Instance()->RemoveDirectionalTask(*this);
    if (const auto process = std::exchange(iQuestTaskProcess, nullptr)) process->Dispose();
}

void NPCQuestTask::Complete() {
    if (isComplete) return;
    // The direction marker goes now, because Dispose waits for the step to be disabled and other
    // tasks of the step may still be open.
    QuestManager::Instance()->RemoveDirectionalTask(*this);
    QuestTask::Complete();
}

void QuestTask_NPCDialogue::SetUp(SceneObject& copy) {
    auto* talk = copy.Find<QuestInteract_NPCDialogueObject>();
    // A template without this object is accepted; only one that has it must come with a dialogue.
    if (!talk) return;
    if (!dialogue) return Log::Error("Dialogue expected for QuestInteract_NPCDialogueObject ({})", copy.name);
    talk->SetDialogue(*dialogue);
}

void QuestTask_NPCInteraction::SetUp(SceneObject& copy) {
    auto* talk = copy.Find<QuestInteract_NPCDialogue>();
    if (!talk) return;
    if (dialogue.lines.empty())
        return Log::Error("Dialogue expected for QuestInteract_NPCDialogue ({})", copy.name);
    talk->SetDialogue(dialogue);
}

void QuestTask_NPCTravelToPlayer::SetUp(SceneObject& copy) {
    auto* call = copy.Find<QuestInteract_QueueAndTravelToPlayer>();
    if (!call) return Log::Info("QuestInteract_QueueAndTravelToPlayer expected but not found.");
    call->SetNPCID(npcID);
}

void QuestTask_NPCVideoInteraction::SetUp(SceneObject& copy) {
    if (auto* video = copy.Find<QuestInteract_NPCVideo>()) video->SetVideoClip(videoClip, videoTitle);
}

void QuestTask_QuestCallToAction::Announce() const { Log::Info("Displaying call to action modal"); }

void QuestTask_QuestCallToAction::SetUp(SceneObject& copy) {
    // The square of 5 units, limit included: an offset of 3 and 4 gives 25 and opens the card, 4
    // and 4 gives 32 and does not. The distance is checked once, when the copy is placed, not as
    // the player walks up.
    constexpr float rangeSqr = 25;
    if (!activateImmediatelyInRange || SqrDistance(copy.Position(), LocalPlayerPosition()) > rangeSqr) return;
    if (auto* interactable = copy.Find<IInteractable>()) interactable->Interact();
}

void QuestTask_QuestCallToAction::OnSpawned(SceneObject& modal) {
    auto* card = modal.Find<UIQuestModalDisplayCallToAction>();
    if (!card)
        return Log::Error("UIQuestModalDisplayCallToAction expected for QuestTask_QuestCallToAction ({})",
                          modal.name);
    card->SetQuestTaskData(title, headerImage, description, callToActionURL, callToActionText,
                           {*this, [this] { Complete(); }});
}

}  // namespace qs

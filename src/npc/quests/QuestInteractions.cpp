/*
 * Carries a quest task out at an NPC, by speaking lines, opening a card or playing a video. The
 * task is handed over first, then the content, which lights the marker of the NPC above; Interact
 * then works until the task is done. Finishing takes the marker down before the task is told, and
 * disposal takes it down before the object goes. The travelling NPC at the end has no marker and
 * compares distances on every frame instead.
 */
#include "npc/quests/QuestInteractions.h"

#include "engine/ui/Canvas.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/dialogue/NoticeManager.h"
#include "npc/dialogue/UINotice.h"
#include "npc/quest_ui/UIQuestMarker.h"
#include "npc/quest_ui/UIQuestModalSMVideo.h"
#include "npc/quests/QuestManager.h"
#include "player/avatar/Player.h"
#include "world/LocalPlayer.h"

namespace qs {

// Looked up once, so the object must already lie under its NPC when it is created. Marker and
// notices are both reached through this chain.
void QuestInteraction::OnCreate() { nPCDialogueChain = object().FindInParents<NPCDialogueChain>(); }

// Must come before SetDialogue or SetVideoClip, because lighting the marker reads the faction from
// the task.
void QuestInteraction::SetQuestTask(QuestTask& task, Callback<SceneObject&> onSpawned) {
    questTask = task;
    OnSpawned = std::move(onSpawned);
}

bool QuestInteraction::ValidateInteractable(CursorInteractionTypes& cursorInteractionType) {
    cursorInteractionType = CursorInteractionTypes::Talk;
    return IsUsable();
}

void QuestInteraction::Dispose() {
    HideMarker();
    object().DestroyNow();
}

Faction QuestInteraction::MarkerFaction() const { return questTask->questData->factionAlignment; }

void QuestInteraction::ShowMarker() { nPCDialogueChain->questMarker->Activate(MarkerFaction()); }

// The tasks at an NPC share one marker, so it goes off and each other unfinished task lights it
// again. With two tasks waiting, ending one leaves the marker on in the other's faction. This task
// is skipped explicitly, since CompleteTask calls here while it still counts as unfinished.
void QuestInteraction::HideMarker() {
    nPCDialogueChain->questMarker->Deactivate();
    for (QuestInteraction* other : nPCDialogueChain->object().FindAllInChildren<QuestInteraction>()) {
        if (other != this && !other->questTask->isComplete) other->ShowMarker();
    }
}

void QuestInteraction::CompleteTask() {
    HideMarker();  // First, since the next step may want it on the same NPC.
    questTask->Complete();
}

// A second use in mid-conversation is ignored, as it would otherwise rewind the dialogue under the
// notice being shown.
void QuestConversation::Interact() {
    if (inConversation || !IsUsable()) return;
    Rewind();
    inConversation = true;
    Log::Info("[QuestInteract_NPCDialogue] Interact");
    ShowDialogue(true);
}

// Serves as its own callback: each notice gets this method and reports through goOn whether to
// continue. With two lines, Interact shows the first, true shows the second, and the next true
// finds nothing left and completes the task. False rewinds and leaves the task open.
void QuestConversation::ShowDialogue(bool goOn) {
    if (!goOn) {
        Rewind();
        inConversation = false;
        if (Player::localPlayer) Player::localPlayer->DeactivateMouseForGamepad();
        return;
    }
    PlayLecturerVoice(object());
    if (!SayNext(nPCDialogueChain->Record().npcName, {*this, &QuestConversation::ShowDialogue}))
        CompleteTask();
}

void QuestInteract_NPCDialogue::SetDialogue(const Dialogue& lines) {
    dialogue = lines;
    ShowMarker();
}

// At the end of the dialogue it returns false and drops onEnded uncalled, so the caller alone
// decides what follows the last line.
bool QuestInteract_NPCDialogue::SayNext(const std::string& speaker, Callback<bool> onEnded) {
    std::string line;
    if (!dialogue.Next(line)) return false;
    NoticeManager::Instance()->SpeakLine(line, speaker, std::move(onEnded), nPCDialogueChain->object());
    return true;
}

void QuestInteract_NPCDialogueObject::OnEnable() {
    Listen(UINotice::OnSelectedOption, &QuestInteract_NPCDialogueObject::OptionSelected);
}

// Only the address is kept, so the dialogue must outlive this component's use of it. It must be
// set before the first Interact, which rewinds through the pointer.
void QuestInteract_NPCDialogueObject::SetDialogue(DialogueObject& dialogue) {
    currentDialogueObject = &dialogue;
    ShowMarker();
}

bool QuestInteract_NPCDialogueObject::SayNext(const std::string& speaker, Callback<bool> onEnded) {
    const DialogueSegment* segment = nullptr;
    if (!currentDialogueObject->Next(segment)) return false;
    NoticeManager::Instance()->SpawnCallbackNotice(NoticeTypes::CallbackMessage, *segment, speaker,
                                                   std::move(onEnded), nPCDialogueChain->object());
    return true;
}

// The event is static and reports choices from other notices too; inConversation limits the
// reaction to the NPC that is talking.
void QuestInteract_NPCDialogueObject::OptionSelected(const DialogueChoice& choice) {
    if (inConversation && choice.followOnQuest)
        QuestManager::Instance()->ActivateQuest(*choice.followOnQuest, false);
}

// In a quest of type Interaction the card can still be opened after the task is complete.
bool QuestInteract_NPCModal::IsUsable() const {
    return !questTask->isComplete || questTask->questData->questType == QuestType::Interaction;
}

void QuestInteract_NPCModal::Interact() {
    if (!IsUsable()) return;
    Log::Info("[QuestInteract_NPCModal] Interact");
    // The answer arrives through SetSpawnedUI during the raise, hence the second test instead of
    // an else. If nobody answers, nothing opens and the next use asks again.
    if (!spawnedUI) OnSpawnQuestModal.Raise(modalTemplate, {*this, &QuestInteract_NPCModal::SetSpawnedUI});
    if (spawnedUI) spawnedUI->SetEnabled(true);
}

void QuestInteract_NPCModal::SetSpawnedUI(Canvas& canvas) {
    spawnedUI = canvas;
    OnSpawned(canvas.object());
}

void QuestInteract_NPCVideo::SetVideoClip(const VideoClip& clip, const std::string& modalTitle) {
    videoClip = clip;
    title = modalTitle;
    ShowMarker();
}

// Starting the video completes nothing. The task stays usable until the Complete callback comes,
// so the video can be opened again before that.
void QuestInteract_NPCVideo::Interact() {
    if (!IsUsable()) return;
    UIQuestModalSMVideo::Instance()->SetVideo(title, *questTask, videoClip,
                                              {*this, &QuestInteract_NPCVideo::Complete});
    Log::Info("[QuestInteract_NPCVideo] Interact");
}

void QuestInteract_QueueAndTravelToPlayer::SetNPCID(const std::string& npcID) {
    Player::localPlayer->QueueUpForNPCVisit(npcID);
}

void QuestInteract_QueueAndTravelToPlayer::OnFrame() {
    // The ghost stops within 1 m of a point from which the player may have moved 2 m.
    constexpr float metDistance = 3;
    // The limit counts as met: a ghost that stopped 1 m short of a point the player left by 2 m is
    // at most 3 m away.
    if (Player::localPlayer && Distance(object().Position(), LocalPlayerPosition()) <= metDistance)
        questTask->Complete();
}

}  // namespace qs

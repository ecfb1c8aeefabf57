#pragma once

#include "engine/core/Scene.h"
#include "engine/video/VideoClip.h"
#include "foundation/profile/Faction.h"
#include "npc/dialogue/Dialogue.h"
#include "npc/dialogue/NoticeTypes.h"
#include "npc/quests/IQuestTaskProcess.h"
#include "npc/quests/QuestTask.h"
#include "world/interactables/IInteractable.h"

namespace qs {

class Canvas;
class NPCDialogueChain;

/// What the usable parts of tasks share. Each lies under an NPC, whose marker it shows.
class QuestInteraction : public Component, public IInteractable, public IQuestTaskProcess {
public:
    Ref<QuestTask> questTask;
    Ref<NPCDialogueChain> nPCDialogueChain;

    bool ValidateInteractable(CursorInteractionTypes& cursorInteractionType) override;
    SceneObject& GetObject() override { return object(); }
    float InteractionRadiusSqr() override { return talkReachSqr; }

    void SetQuestTask(QuestTask& task, Callback<SceneObject&> onSpawned) override;
    void Dispose() override;

protected:
    virtual bool IsUsable() const { return !questTask->isComplete; }
    virtual Faction MarkerFaction() const;
    void ShowMarker();
    /// The marker stays for any other task that waits at this NPC.
    void HideMarker();
    void CompleteTask();

    Callback<SceneObject&> OnSpawned;

private:
    void OnCreate() override;
};

/// Speaks a dialogue through notices. When a newer notice interrupts, it starts again at the next use.
class QuestConversation : public QuestInteraction {
public:
    bool inConversation = false;

    void Interact() override;

protected:
    virtual void Rewind() = 0;
    /// False when nothing is left to say.
    virtual bool SayNext(const std::string& speaker, Callback<bool> onEnded) = 0;

private:
    void ShowDialogue(bool goOn);
};

class QuestInteract_NPCDialogue : public QuestConversation {
public:
    void SetDialogue(const Dialogue& lines);

private:
    void Rewind() override { dialogue.Reset(); }
    bool SayNext(const std::string& speaker, Callback<bool> onEnded) override;

    Dialogue dialogue;
};

class QuestInteract_NPCDialogueObject : public QuestConversation {
public:
    void SetDialogue(DialogueObject& dialogue);

private:
    void OnEnable() override;
    void Rewind() override { currentDialogueObject->Reset(); }
    bool SayNext(const std::string& speaker, Callback<bool> onEnded) override;
    void OptionSelected(const DialogueChoice& choice);

    DialogueObject* currentDialogueObject = nullptr;
};

/// Opens a card, which is made at the first use.
class QuestInteract_NPCModal : public QuestInteraction {
public:
    /// Whoever makes the card answers with its canvas before the event returns.
    static inline StaticEvent<const Template&, Callback<Canvas&>> OnSpawnQuestModal;

    Template modalTemplate;

    void Interact() override;

private:
    void OnStart() override { ShowMarker(); }
    bool IsUsable() const override;
    Faction MarkerFaction() const override { return Faction::general; }
    void SetSpawnedUI(Canvas& canvas);

    Ref<Canvas> spawnedUI;
};

class QuestInteract_NPCVideo : public QuestInteraction {
public:
    void SetVideoClip(const VideoClip& clip, const std::string& modalTitle);
    void Interact() override;
    /// The video has been watched.
    void Complete() { CompleteTask(); }

private:
    VideoClip videoClip;
    std::string title;
};

/// Asks the server to send the NPC over, and completes its task when the two have met.
class QuestInteract_QueueAndTravelToPlayer : public Component, public IQuestTaskProcess {
public:
    void SetQuestTask(QuestTask& task, Callback<SceneObject&>) override { questTask = task; }
    void Dispose() override { object().DestroyNow(); }
    void SetNPCID(const std::string& npcID);

private:
    void OnFrame() override;

    Ref<QuestTask> questTask;
};

}  // namespace qs

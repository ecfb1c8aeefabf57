#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoClip.h"
#include "npc/dialogue/Dialogue.h"
#include "npc/quests/IQuestTaskProcess.h"
#include "npc/quests/QuestTask.h"

namespace qs {

/// A task that places a copy of its template under an NPC, for the player to use.
class NPCQuestTask : public QuestTask {
public:
    std::string npcID;
    Template taskTemplate;  ///< Puts an IQuestTaskProcess on its root.
    bool track = true;      ///< The ring under the avatar points the way.
    Ref<IQuestTaskProcess> iQuestTaskProcess;

    void Instantiate(QuestTaskData& step, QuestData& quest) override;
    void Dispose() override;
    void Complete() override;

protected:
    /// Before the NPC is looked for.
    virtual void Announce() const {}
    /// Hands the new copy what it needs of this kind of task.
    virtual void SetUp(SceneObject&) {}
    /// With a screen that the copy has made.
    virtual void OnSpawned(SceneObject&) {}
};

/// A conversation with answers.
class QuestTask_NPCDialogue : public NPCQuestTask {
public:
    DialogueObject* dialogue = nullptr;

private:
    void SetUp(SceneObject& copy) override;
};

/// A few lines to hear.
class QuestTask_NPCInteraction : public NPCQuestTask {
public:
    Dialogue dialogue;

private:
    void SetUp(SceneObject& copy) override;
};

/// A card of the template's own, whose button completes the task.
class QuestTask_NPCInteractionModal : public NPCQuestTask {};

/// The NPC is called, and the task is done when it has come.
class QuestTask_NPCTravelToPlayer : public NPCQuestTask {
    void SetUp(SceneObject& copy) override;
};

class QuestTask_NPCVideoInteraction : public NPCQuestTask {
public:
    VideoClip videoClip;
    std::string videoTitle;

private:
    void SetUp(SceneObject& copy) override;
};

/// A card that may offer a web link.
class QuestTask_QuestCallToAction : public NPCQuestTask {
public:
    bool activateImmediatelyInRange = false;  ///< It opens by itself for a player who stands near the NPC.
    Sprite headerImage;
    std::string title;
    std::string description;
    std::string callToActionURL;
    std::string callToActionText;

private:
    void Announce() const override;
    void SetUp(SceneObject& copy) override;
    void OnSpawned(SceneObject& modal) override;
};

}  // namespace qs

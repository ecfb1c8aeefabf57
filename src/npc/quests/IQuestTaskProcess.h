#pragma once

#include "engine/core/Callback.h"

namespace qs {

class QuestTask;
class SceneObject;

/// What a task places under its NPC. When it is an IInteractable too, a click prefers it to the NPC's small
/// talk.
class IQuestTaskProcess {
public:
    virtual ~IQuestTaskProcess() = default;

    /// `onSpawned` is told of any screen that is made for the task.
    virtual void SetQuestTask(QuestTask& task, Callback<SceneObject&> onSpawned) = 0;
    /// Takes it out of the scene.
    virtual void Dispose() = 0;
};

}  // namespace qs

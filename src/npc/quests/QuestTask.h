#pragma once

#include "engine/core/Event.h"

namespace qs {

class QuestData;
class QuestTaskData;

/// One thing to do. It is instantiated each time its step goes live, and disposed when that ends.
class QuestTask : public Object {
public:
    static inline StaticEvent<QuestTask&> OnQuestTaskStarted;
    /// No kind raises it, so the hint keeps a step's text until the next task starts.
    static inline StaticEvent<QuestTask&> OnQuestTaskCompleted;

    QuestTaskData* questTaskData = nullptr;  ///< Both are known once it has been instantiated.
    QuestData* questData = nullptr;
    bool isComplete = false;
    bool cameraTrackTask = false;  ///< The camera shows its NPC.
    bool silent = false;           ///< The hint is not told of it.

    virtual void Instantiate(QuestTaskData& step, QuestData& quest);
    virtual void Dispose() {}
    virtual void Complete();
};

}  // namespace qs

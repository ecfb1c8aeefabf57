#pragma once

#include "foundation/util/ObjectPool.h"
#include "npc/quests/QuestContainer.h"

namespace qs {

class CanvasGroup;
class Text;

/// One step of the hint's quest, filled once that step is complete.
class UIQuestTaskCounterDot : public Component {
public:
    Ref<Image> taskCompleteDot;

    void SetTask(QuestTaskData& step);
    void TaskCompleted();

private:
    QuestTaskData* task = nullptr;
};

/// Shows the dots' background while at least one is out.
class POOL_UIQuestTaskCounterDot : public ObjectPool<UIQuestTaskCounterDot> {
public:
    Ref<Image> bgImage;

private:
    void OnEnable() override;
    void GetFromPool();
    void ReturnToPool();

    int count = 0;
};

/// The quest on the heads-up display: its title, what to do now, and a dot for each step.
class UIQuestActiveHint : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> questTitle;
    Ref<Text> questTaskDescription;
    Ref<POOL_UIQuestTaskCounterDot> poolUIQuestTaskCounter;

private:
    void OnEnable() override;
    void OnQuestStarted(QuestData& quest);
    void OnQuestCompleted(QuestData& quest);
    void OnTaskStarted(QuestTask& task);
    void OnTaskCompleted();
    void Hide();
    void ClearDots();
    Routine FadeTo(float opacity);

    std::vector<Ref<UIQuestTaskCounterDot>> dots;
    QuestData* shown = nullptr;
};

}  // namespace qs

#include "npc/quest_ui/UIQuestActiveHint.h"

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "npc/quests/QuestManager.h"

namespace qs {

void UIQuestTaskCounterDot::SetTask(QuestTaskData& step) {
    task = &step;
    taskCompleteDot->SetEnabled(false);
    TaskCompleted();
    Listen(step.OnQuestTasksCompleted, &UIQuestTaskCounterDot::TaskCompleted);
}

void UIQuestTaskCounterDot::TaskCompleted() {
    if (!task->isComplete) return;
    taskCompleteDot->SetEnabled(true);
    Run(Tween({0.5F}, [this](float t) {
        const float punch = 1.1F * std::sin(t * 5 * pi) * (1 - t);
        taskCompleteDot->object().SetLocalScale(Vector3::one * (1 + punch));
    }));
}

void POOL_UIQuestTaskCounterDot::OnEnable() {
    Listen(OnGetFromPool, &POOL_UIQuestTaskCounterDot::GetFromPool);
    Listen(OnReturnToPool, &POOL_UIQuestTaskCounterDot::ReturnToPool);
}

void POOL_UIQuestTaskCounterDot::GetFromPool() {
    if (count++ == 0) bgImage->SetEnabled(true);
}

void POOL_UIQuestTaskCounterDot::ReturnToPool() {
    if (count-- == 1) bgImage->SetEnabled(false);
}

void UIQuestActiveHint::OnEnable() {
    OnTaskCompleted();
    Listen(QuestContainer::OnQuestStarted, &UIQuestActiveHint::OnQuestStarted);
    Listen(QuestContainer::OnQuestCompleted, &UIQuestActiveHint::OnQuestCompleted);
    Listen(QuestTask::OnQuestTaskStarted, &UIQuestActiveHint::OnTaskStarted);
    Listen(QuestTask::OnQuestTaskCompleted, &UIQuestActiveHint::OnTaskCompleted);
    Listen(QuestManager::OnQuestsReset, &UIQuestActiveHint::Hide);
}

void UIQuestActiveHint::OnQuestStarted(QuestData& quest) {
    if (quest.isComplete) return;  // It ran through all its steps as it started.
    shown = &quest;
    questTitle->text = quest.questTitle;
    if (quest.currentTaskData) questTaskDescription->text = quest.currentTaskData->taskDescription;

    ClearDots();
    for (QuestTaskData& step : quest.questTaskData) {
        UIQuestTaskCounterDot& dot = poolUIQuestTaskCounter->GetFromObjectPool();
        dot.object().SetAsLastSibling();
        dot.SetTask(step);
        dots.emplace_back(dot);
    }
    StopAllRoutines();
    Run(FadeTo(1));
}

// Several quests can be live at once. One that ends in the background leaves the hint alone, and one that the
// player moves on takes it over, so that a title never stands over another quest's step.
void UIQuestActiveHint::OnQuestCompleted(QuestData& quest) {
    if (&quest != shown) return;
    QuestContainer* focused = QuestManager::Instance()->focusedQuest;
    if (focused && !focused->quest.isComplete && focused->quest.questType != QuestType::Interaction) {
        OnQuestStarted(focused->quest);
    } else {
        Hide();
    }
}

void UIQuestActiveHint::OnTaskStarted(QuestTask& task) {
    if (task.questData == shown) {
        questTaskDescription->text = task.questTaskData->taskDescription;
    } else if (task.questData->questType != QuestType::Interaction) {
        OnQuestStarted(*task.questData);
    }
}

void UIQuestActiveHint::OnTaskCompleted() { questTaskDescription->text = "..."; }

void UIQuestActiveHint::Hide() {
    shown = nullptr;
    StopAllRoutines();
    Run(Then(FadeTo(0), [this] { ClearDots(); }));
}

void UIQuestActiveHint::ClearDots() {
    for (const auto& dot : std::exchange(dots, {})) poolUIQuestTaskCounter->ReturnToObjectPool(*dot);
}

Routine UIQuestActiveHint::FadeTo(float opacity) {
    // While it is up, a click on it must not walk the avatar to what lies behind it.
    canvasGroup->blocksPointer = opacity > 0;
    return TweenValue(canvasGroup->alpha, opacity, {.seconds = 0.2F, .delay = 0.5F},
                      [this](float alpha) { canvasGroup->alpha = alpha; });
}

}  // namespace qs

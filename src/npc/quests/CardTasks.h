#pragma once

#include "npc/quests/QuestContainer.h"

namespace qs {

/// Shows what the quest is about, and all that it will give.
class QuestTask_QuestIntro : public QuestTask {
public:
    Sprite questHeader;
    std::string questTitle;
    std::string questIntroduction;
    std::string questBody;
    std::string questConclusion;

    void Instantiate(QuestTaskData& step, QuestData& quest) override;
};

/// Shows the quest's last words and its own rewards.
class QuestTask_QuestConclusion : public QuestTask {
public:
    Sprite questHeader;
    std::string questConclusion;

    void Instantiate(QuestTaskData& step, QuestData& quest) override;
    void Complete() override;
};

/// Waits for other quests, even while its own is out of focus.
class QuestTask_QuestLine : public QuestTask {
public:
    std::vector<QuestContainer*> questsToComplete;
    bool addPassportSticker = false;
    PassportStickerData passportStickerData;

    void Instantiate(QuestTaskData& step, QuestData& quest) override;
    void Complete() override;
    bool AllQuestsCompleted() const;

private:
    void QuestCompleted();
};

/// Gives a wardrobe piece with the reward pop-up.
class QuestTask_RewardModal : public QuestTask {
public:
    WardrobeItem* wardrobeItem = nullptr;

    void Instantiate(QuestTaskData& step, QuestData& quest) override;
    void DisplayReward();
};

}  // namespace qs

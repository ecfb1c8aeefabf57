#pragma once

#include "npc/quest_ui/UIQuestModalRewardIcon.h"
#include "npc/quests/QuestReward.h"

namespace qs {

class CanvasGroup;

/// What the quests' cards share: the fades, one count of the open screens, the reward icons and the
/// completion. A card that is asked for while it is in use waits its turn, so that no completion is lost.
class UIQuestCard : public Component {
public:
    static constexpr float fadeSeconds = 0.2F;

    Ref<CanvasGroup> canvasGroup;
    Ref<POOL_UIQuestModalRewardIcon> poolRewardIcons;  ///< Empty on a card without a row of rewards.
    bool countsAtOnce = false;        ///< It counts as an open screen from the start of its fade-in.
    bool completesAfterFade = false;  ///< Its completion waits for the end of the fade-out.

    /// With the quest's faculty, for a layout that takes on its colour.
    Event<Faction> OnFactionShown;
    Event<> OnClosed;

    /// `fill` sets its texts and icons when its turn has come.
    void Open(Action fill, Callback<> completeAction);
    void Continue();
    /// Closes it at once and forgets what was waiting. No completion runs.
    void Dismiss();
    bool IsInUse() const { return !openings.empty(); }

    /// For `fill`. An XP reward shows `xp`.
    UIQuestModalRewardIcon& AddIcon(const QuestReward& reward, int xp, Faction faction);

private:
    struct Opening {
        Action fill;
        Callback<> completeAction;
    };

    void OnEnable() override;
    void ShowFirst();
    void Closed();
    void SetTakesInput(bool takesInput);
    void CountAsOpen(bool open);
    void ReturnIcons();

    std::deque<Opening> openings;  ///< The one on show comes first.
    std::vector<Ref<UIQuestModalRewardIcon>> icons;
    RoutineHandle fade;
    bool counted = false;
};

}  // namespace qs

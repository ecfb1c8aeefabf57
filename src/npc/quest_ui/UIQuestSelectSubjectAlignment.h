#pragma once

#include "engine/audio/Audio.h"
#include "foundation/util/Singleton.h"
#include "npc/quests/QuestContainer.h"

namespace qs {

class Button;
class CanvasGroup;
class Text;

/// Names the subject of the hub's sector in which the player stands, and starts its quest. Staff never see
/// it.
class UIQuestSelectSubjectAlignment : public Singleton<UIQuestSelectSubjectAlignment> {
public:
    static constexpr int sectorCount = 12;

    struct QuestNaming {
        std::string displayName;
        std::string factionName;
        QuestContainer* questContainer = nullptr;
        Faction faction = Faction::general;
    };

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> subjectTitle;
    Ref<Text> schoolTitle;
    Ref<Image> iconImage;
    Ref<Button> button;
    Ref<Button> repeatButton;
    Ref<Text> buttonText;
    Ref<Component> eventTrigger;  ///< What reacts to the pointer over the start button.
    std::array<QuestNaming, sectorCount> questsOnAngles;
    AudioEventReference audioRef;
    std::string completeText = "Quest Complete";
    std::string incompleteText = "Start Quest";

    /// With the sector, when the player has stepped into another.
    Event<int> OnSubjectChanged;

    /// Sector 0 starts at -z, and they run towards -x. The angle is measured in space, so height counts.
    static int SectorAt(Vector3 position);

    void Show();
    void Hide();
    /// Also makes the subject's faculty the player's own.
    void BeginQuest();
    void RepeatQuest();
    void SetQuest();

private:
    void OnFrame() override;
    void MonitorQuestSelect();
    void SetTakesInput(bool takesInput);

    const QuestNaming* currentSubjectSelected = nullptr;
    RoutineHandle fade;
    bool showing = false;
};

}  // namespace qs

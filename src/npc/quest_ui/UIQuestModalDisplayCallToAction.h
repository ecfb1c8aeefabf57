#pragma once

#include "npc/quest_ui/UIQuestCard.h"

namespace qs {

class Button;
class Canvas;

/// Makes the cards that NPCs hold out, and keeps them.
class UIQuestModals : public Component {
public:
    void SpawnQuestModal(const Template& modalTemplate, Callback<Canvas&> onSpawned);

private:
    void OnEnable() override;
};

/// An NPC's card, which opens whenever its canvas is enabled. Following its link completes it, and so does
/// leaving it, or a kiosk could never finish the quest.
class UIQuestModalDisplayCallToAction : public Component {
public:
    Ref<Canvas> canvas;
    Ref<UIQuestCard> card;
    Ref<Text> questTitleText;
    Ref<Image> questHeaderImage;
    Ref<Text> questConclusionText;
    Ref<Text> questCallToActionText;
    Ref<Button> exitButton;
    Ref<Button> continueButton;
    Ref<Button> callToActionButton;

    /// Without an address it only has a button to continue.
    void SetQuestTaskData(const std::string& questTitle, const Sprite& questHeader,
                          const std::string& questConclusion, const std::string& callToActionURL,
                          const std::string& callToActionText, Callback<> completion);
    void Continue() { card->Continue(); }
    void CallToAction() { OpenWebURL(questCallToActionURL); }
    void OpenWebURL(const std::string& url);
    void Exit();

private:
    void OnEnable() override;
    void OnLateFrame() override;

    std::string questCallToActionURL;
    Callback<> completeAction;
};

}  // namespace qs

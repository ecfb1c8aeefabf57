#pragma once

#include "npc/dialogue/UIDialogueOption.h"

namespace qs {

class Canvas;

/// A panel that types out a branching dialogue. Keys and gamepads can steer it.
class UIDialogueDisplay : public Component {
public:
    /// With what a choice led to, when that ends the dialogue; null when it led nowhere.
    static inline StaticEvent<DialogueObject*> OnSelectedOption;

    Ref<Canvas> dialogueCanvas;
    Ref<Text> dialogueText;
    Ref<Text> dialogueNameText;
    Ref<PoolUIDialogueOption> poolUIDialogueOption;
    Ref<Button> dialogueButton;  ///< Continues.
    float typingRate = 10;       ///< Characters a second.
    float navigateTimer = 0.3F;  ///< Seconds before the highlight can move again.

    /// Ignored while a dialogue runs.
    void StartDialogue(DialogueObject& dialogueObject, const std::string& name, Callback<> completion);
    /// Shows the rest of a text that is being typed; otherwise goes on.
    void Continue();
    void OptionSelected(DialogueObject* selectedOption);
    /// Upwards for a positive axis.
    void SelectNextOption(float axis);
    void Submit();

private:
    void OnEnable() override;
    Routine Display(DialogueObject* dialogue);
    Routine AwaitChoice(const DialogueSegment* segment);
    Routine AwaitContinue();
    Routine Type(std::string text);
    Routine BlockNavigation();
    void Select(Button* selectable);

    DialogueObject* nextDialogueObject = nullptr;
    std::string dialogueName;
    Callback<> onComplete;
    Ref<Button> currentSelectable;
    std::vector<Ref<UIDialogueOption>> spawnedButtons;
    RoutineHandle typewriter;
    bool optionSelected = false;
    bool continueDialogue = false;
    bool typing = false;
    bool inDialogue = false;
    bool canNavigate = true;
};

}  // namespace qs

/*
 * Fills pooled buttons with the answers of a dialogue and reports the chosen one. The pool counts
 * the buttons that are out and shows their group while there are any. Offer and Withdraw are used
 * as a pair by whoever holds the list.
 */
#include "npc/dialogue/UIDialogueOption.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qs {

void UIDialogueOption::Setup(Callback<const DialogueChoice&> callback, const DialogueChoice& choice) {
    selectedOptionCallback = std::move(callback);
    dialogueChoice = choice;
    dialogueText->text = choice.dialogueChoice;
    // SelectOption switched it off in the button's last use.
    button->interactable = true;
}

void UIDialogueOption::SelectOption() {
    // The answer may set this very button up again, so nothing of it is used afterwards.
    button->interactable = false;
    const auto callback = selectedOptionCallback;
    // The callback gets a copy, since a new Setup during the call would overwrite the member it
    // refers to.
    callback(DialogueChoice(dialogueChoice));
}

void UIDialogueOption::Hover(bool hover) {
    if (image) image->SetEnabled(hover);
}

UIDialogueOption& PoolUIDialogueOption::GetFromObjectPool() {
    ++poolCount;
    UpdateGroup();
    return ObjectPool::GetFromObjectPool();
}

void PoolUIDialogueOption::ReturnToObjectPool(UIDialogueOption& option) {
    --poolCount;
    UpdateGroup();
    ObjectPool::ReturnToObjectPool(option);
}

void PoolUIDialogueOption::UpdateGroup() {
    // Three answers count up to 3 and show the group; it hides when the last return brings the
    // count to 0.
    const bool shown = poolCount > 0;
    optionsCanvasGroup->alpha = shown ? 1 : 0;
    // Transparency alone would leave an unseen group that still catches the pointer.
    optionsCanvasGroup->interactable = optionsCanvasGroup->blocksPointer = shown;
}

std::vector<Ref<UIDialogueOption>> PoolUIDialogueOption::Offer(
    const std::vector<DialogueChoice>& choices, const Callback<const DialogueChoice&>& onChosen) {
    std::vector<Ref<UIDialogueOption>> options;
    for (const DialogueChoice& choice : choices) {
        UIDialogueOption& option = GetFromObjectPool();
        option.Setup(onChosen, choice);
        // Reused buttons keep their old place among the siblings; moving each to the end restores
        // the order of the choices.
        option.object().SetAsLastSibling();
        options.emplace_back(option);
    }
    return options;
}

void PoolUIDialogueOption::Withdraw(std::vector<Ref<UIDialogueOption>>& options) {
    // The caller's list is empty before the first button goes back, so nothing reached from here
    // finds a returned one in it.
    for (const auto& option : std::exchange(options, {})) ReturnToObjectPool(*option);
}

}  // namespace qs

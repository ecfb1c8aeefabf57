/*
 * Announces a dialogue together with its completion callback, and listens to the display's answers
 * until that callback runs.
 */
#include "npc/dialogue/DialogueInteract.h"

#include "engine/core/Log.h"
#include "npc/dialogue/UIDialogueDisplay.h"

namespace qs {

void DialogueInteract::Interact() {
    OnDialogueInteract.Raise(*dialogueObject, dialogueName, {*this, &DialogueInteract::DialogueComplete});
    // Leaving first keeps a repeated interaction from subscribing twice.
    UIDialogueDisplay::OnSelectedOption.Leave(*this);
    Listen(UIDialogueDisplay::OnSelectedOption, &DialogueInteract::SelectedOption);
}

void DialogueInteract::DialogueComplete() {
    OnDialogueComplete.Raise();
    Log::Info("Dialogue Complete");
    // The display raises the final answer before it completes, so SelectedOption has already had
    // it.
    UIDialogueDisplay::OnSelectedOption.Leave(*this);
}

void DialogueInteract::SelectedOption(DialogueObject* selected) {
    if (!selected) return;
    Log::Info("Option selected: {}", selected->name);
    for (const DialogueEventOption& option : dialogueEventOptions) {
        if (option.dialogueObject == selected) option.OnOptionSelected.Raise();
    }
}

}  // namespace qs

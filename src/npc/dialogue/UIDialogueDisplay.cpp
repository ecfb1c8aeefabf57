/*
 * Runs a dialogue as one routine that types each segment, then waits for an answer or for the
 * continue button. Input methods never advance the dialogue themselves: they set flags that the
 * waiting routines look at. An answer that has segments of its own becomes the next dialogue, and
 * any other is raised as an event before the dialogue completes.
 */
#include "npc/dialogue/UIDialogueDisplay.h"

#include "engine/audio/Audio.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "npc/dialogue/DialogueInteract.h"

namespace qs {

void UIDialogueDisplay::OnEnable() {
    Listen(DialogueInteract::OnDialogueInteract, &UIDialogueDisplay::StartDialogue);
}

void UIDialogueDisplay::StartDialogue(DialogueObject& dialogueObject, const std::string& name,
                                      Callback<> completion) {
    if (inDialogue) return;
    dialogueName = name;
    onComplete = std::move(completion);
    dialogueNameText->text = dialogueName;
    Run(Display(&dialogueObject));
}

Routine UIDialogueDisplay::Display(DialogueObject* dialogue) {
    inDialogue = true;
    dialogueCanvas->SetEnabled(true);
    // Taking the next dialogue also clears it, so an answer that leads nowhere ends the loop.
    for (; dialogue; dialogue = std::exchange(nextDialogueObject, nullptr)) {
        for (const DialogueSegment& segment : dialogue->dialogueSegments) {
            // Two typewriters would write to the same text in turn.
            typewriter.Stop();
            typewriter = Run(Type(segment.dialogueText));
            if (!segment.dialogueChoices.empty()) {
                co_await AwaitChoice(&segment);
                // An answer ends this dialogue, even if segments follow the one that was answered.
                break;
            }
            co_await AwaitContinue();
        }
    }
    inDialogue = false;
    dialogueCanvas->SetEnabled(false);
    // The callback is emptied and inDialogue cleared before the call, so the completion can start
    // another dialogue.
    std::exchange(onComplete, {})();
}

Routine UIDialogueDisplay::AwaitChoice(const DialogueSegment* segment) {
    co_await Until([this] { return !typing; });
    const auto onChosen = [this](const DialogueChoice& choice) { OptionSelected(choice.nextDialogue); };
    spawnedButtons = poolUIDialogueOption->Offer(segment->dialogueChoices, {*this, onChosen});
    Select(spawnedButtons.front()->button);
    dialogueButton->object().SetActive(false);

    optionSelected = false;
    co_await Until([this] { return optionSelected; });
    // This also empties the list, so SelectNextOption falls back to the continue button.
    poolUIDialogueOption->Withdraw(spawnedButtons);
    dialogueButton->object().SetActive(true);
}

Routine UIDialogueDisplay::AwaitContinue() {
    Select(dialogueButton);
    // Drops a press left over from before this wait.
    continueDialogue = false;
    co_await Until([this] { return continueDialogue; });
}

// The text is taken by value, as the routine goes on after its caller has moved on.
Routine UIDialogueDisplay::Type(std::string text) {
    typing = true;
    Service<Audio>().Play("event:/UI/Typing");
    std::size_t typed = 0;
    // At 10 characters a second and frames of 0.04 s, the timer runs 0.1, 0.06, 0.02, -0.02; the
    // next character then sets it to 0.08. The overshoot carries over, so the rate holds, and a
    // long frame yields several characters.
    for (float timer = 0; typing && typed < text.size();) {
        if (timer > 0) {
            timer -= Time::Delta();
            co_await NextFrame();
        } else {
            NextCharacter(text, typed);
            dialogueText->text = text.substr(0, typed);
            timer += 1 / typingRate;
        }
    }
    typing = false;
    // Reached both at the end and when Continue cuts the typing short, so the full text stands
    // either way.
    dialogueText->text = text;
}

void UIDialogueDisplay::Continue() {
    if (typing) {
        typing = false;
    } else {
        continueDialogue = true;
    }
}

void UIDialogueDisplay::OptionSelected(DialogueObject* selectedOption) {
    // Null and a dialogue without segments both end the conversation, and listeners are told which
    // it was.
    if (selectedOption && !selectedOption->dialogueSegments.empty()) {
        nextDialogueObject = selectedOption;
    } else {
        OnSelectedOption.Raise(selectedOption);
    }
    optionSelected = true;
}

void UIDialogueDisplay::Select(Button* selectable) {
    currentSelectable = selectable;
    for (const auto& option : spawnedButtons) option->Hover(option->button == selectable);
}

void UIDialogueDisplay::SelectNextOption(float axis) {
    if (!inDialogue || !canNavigate) return;
    if (spawnedButtons.empty()) {
        Select(dialogueButton);
    } else {
        const auto isCurrent = [&](const auto& option) {
            return option->button.Get() == currentSelectable.Get();
        };
        const auto current = std::ranges::find_if(spawnedButtons, isCurrent);
        const std::size_t count = spawnedButtons.size();
        // From the continue button, up leads to the last answer and down to the first.
        const std::size_t next =
            current == spawnedButtons.end()
                ? (axis > 0 ? count - 1 : 0)
                : (std::size_t(current - spawnedButtons.begin()) + (axis > 0 ? count - 1 : 1)) % count;
        Select(spawnedButtons[next]->button);
    }
    Run(BlockNavigation());
}

Routine UIDialogueDisplay::BlockNavigation() {
    canNavigate = false;
    co_await Seconds(navigateTimer);
    canNavigate = true;
}

void UIDialogueDisplay::Submit() {
    if (!inDialogue) return;
    // During typing the press must go to the continue button, whatever was highlighted before.
    if (typing) Select(dialogueButton);
    if (currentSelectable) currentSelectable->Press();
}

}  // namespace qs

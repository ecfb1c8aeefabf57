/*
 * Fills two dropdowns with the set phrases, previews the note they make, and shows a note that has
 * been read. The choices are kept as index and text: the text feeds the preview, and the indices
 * alone are sent. The dropdowns wait for the manager's start event, because the phrases come from
 * its instance.
 */
#include "world/sticky_notes/UIStickyNotes.h"

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "world/sticky_notes/StickyNoteData.h"
#include "world/sticky_notes/StickyNoteManager.h"

namespace qs {

void UIStickyNotes::OnEnable() {
    Listen(StickyNoteManager::OnSeeStickyNoteMessage, &UIStickyNotes::SeeStickyNoteMessage);
    Listen(StickyNoteManager::OnStickyNoteManagerStarted, &UIStickyNotes::InitDropdowns);
}

void UIStickyNotes::InitDropdowns() {
    Log::Info("STICKYNOTE - Init dropdowns");
    for (int list = 0; list < 2; ++list) {
        Dropdown& dropdown = *quoteDropdowns[list];
        // An option's position is later sent as the phrase's index, so the options must stand in
        // the order of the manager's list.
        for (const std::string& phrase : StickyNoteManager::Instance->GetQuotes(list))
            dropdown.options.push_back(phrase);
    }
    SetFirstQuote(quoteDropdowns[0]->Value());
    SetSecondQuote(quoteDropdowns[1]->Value());
}

void UIStickyNotes::SetFirstQuote(int index) {
    firstQuote = {index, quoteDropdowns[0]->options.at(index)};
    ShowPreview();
}

void UIStickyNotes::SetSecondQuote(int index) {
    secondQuote = {index, quoteDropdowns[1]->options.at(index)};
    ShowPreview();
}

void UIStickyNotes::ShowPreview() {
    setMessageText->text = firstQuote.choiceText + " " + secondQuote.choiceText;
}

void UIStickyNotes::SendMessage() {
    StickyNoteManager::Instance->SendStickynoteMessage({firstQuote.choiceNumber, secondQuote.choiceNumber});
}

void UIStickyNotes::SeeStickyNoteMessage(const Shared<StickyNoteData>& data) {
    mainMessage->text = data->message;
    upvotes->text = Format("Upvotes: {}", data->upvotes);
    ToggleSeeStickyNoteWindow(true);
}

void UIStickyNotes::ToggleSeeStickyNoteWindow(bool on) {
    // Ends the tweens of an earlier toggle, which would otherwise pull alpha and scale the other
    // way and settle the window in the wrong state.
    StopAllRoutines();
    const Ref<CanvasGroup> window = viewStickyNoteMessageGroup;
    const auto setAlpha = [window](float alpha) { window->alpha = alpha; };
    const auto settle = [window, on] { window->blocksPointer = window->interactable = on; };
    // The fade starts from the present alpha, so a window closed halfway through opening does not
    // jump. Pointer handling changes only after the fade has finished.
    Run(Then(TweenValue(window->alpha, on ? 1.0F : 0.0F, {groupTweenSpeed}, setAlpha), settle));

    const Vector3 far = Vector3::one * endScale;
    // Opening shrinks the window from 1.6 to 1, and closing lets it grow back to 1.6 while it
    // fades.
    if (on) window->object().SetLocalScale(far);
    Run(TweenScale(window->object(), on ? Vector3::one : far,
                   {groupTweenSpeed, on ? Ease::OutBack : Ease::Linear}));
}

}  // namespace qs

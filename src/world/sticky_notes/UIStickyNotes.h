/*
 * Declares the interface for composing and reading sticky notes, with its widgets, its tween
 * settings and the two phrases now chosen.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Record.h"
#include "foundation/util/Singleton.h"

namespace qs {

class CanvasGroup;
class Dropdown;
class Text;
struct StickyNoteData;

// A phrase picked from a dropdown. The number is what gets sent; the text serves the preview.
struct StickyNoteUIChoice {
    int choiceNumber = 0;
    std::string choiceText;
};

/// Where a note is put together, and where one is read.
class UIStickyNotes : public Singleton<UIStickyNotes> {
public:
    Ref<CanvasGroup> viewStickyNoteMessageGroup;
    Ref<Text> mainMessage;
    Ref<Text> upvotes;
    Ref<Text> setMessageText;
    float groupTweenSpeed = 0.25F;  ///< Seconds.
    // The window's scale when closed, and the one from which it opens.
    float endScale = 1.6F;
    // Entry 0 offers the first phrases and entry 1 the second, matching the index that GetQuotes
    // takes.
    std::array<Ref<Dropdown>, 2> quoteDropdowns;
    StickyNoteUIChoice firstQuote;
    StickyNoteUIChoice secondQuote;

    void SetFirstQuote(int index);
    void SetSecondQuote(int index);
    void SendMessage();
    void CloseSeeStickyNoteWindow() { ToggleSeeStickyNoteWindow(false); }

private:
    void OnEnable() override;
    void InitDropdowns();
    void ShowPreview();
    void SeeStickyNoteMessage(const Shared<StickyNoteData>& data);
    void ToggleSeeStickyNoteWindow(bool on);
};

}  // namespace qs

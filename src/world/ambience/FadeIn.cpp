/*
 * Fades a full-screen layer in or out frame by frame, takes input meanwhile, and then runs a
 * callback.
 */
#include "world/ambience/FadeIn.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace qs {

void FadeIn::OnCreate() { canvasGroup->alpha = 1; }

void FadeIn::SetFade(bool clears, Colour colour, Callback<> onComplete) {
    fadeIn = clears;
    fadeComplete = std::move(onComplete);
    // The fade starts from its full opposite end, even if another was halfway; the replaced one's
    // callback is dropped.
    fade = clears ? 1 : 0;
    canvasGroup->alpha = fade;
    image->colour = colour;
    SetTakesInput(true);
}

void FadeIn::OnFrame() {
    const float end = fadeIn ? 0 : 1;
    if (fade == end) return;
    fade = MoveTowards(fade, end, Time::Delta());
    canvasGroup->alpha = fade;
    if (fade != end) return;

    SetTakesInput(false);
    // The member is emptied before the call, so a callback set by a new fade survives.
    std::exchange(fadeComplete, {})();  // It may start the next fade.
}

void FadeIn::SetTakesInput(bool takesInput) {
    canvasGroup->blocksPointer = takesInput;
    canvasGroup->interactable = takesInput;
}

}  // namespace qs

/*
 * Starts a 0.3 second fade when the wanted state differs from the recorded one, which OnCreate
 * first takes from the group's opacity.
 */
#include "foundation/ui/UIMainCanvas.h"

#include "foundation/ui/UITween.h"

namespace qs {

void UIMainCanvas::OnCreate() { currentlyActive = canvasGroup->alpha == 1; }

void UIMainCanvas::SetActive(bool active) {
    if (active == currentlyActive) return;
    const auto fade = active ? UITween::FadeInActiveCanvas : UITween::FadeOutActiveCanvas;
    fade(canvasGroup, 0.3F, 0, {*this, [this, active] { currentlyActive = active; }});
}

}  // namespace qs

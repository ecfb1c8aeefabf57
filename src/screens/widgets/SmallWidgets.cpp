/*
 * Holds the code of small, independent UI components that are driven by component callbacks,
 * pointer events or calls from elsewhere. Several keep a flag or an index between calls, so that a
 * repeated call does nothing or moves on to the next step.
 */
#include "screens/widgets/SmallWidgets.h"

#include "engine/animation/Animator.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "npc/quest_ui/UIQuestSelectSubjectAlignment.h"
#include "player/avatar/Player.h"

namespace qs {

void UIActivateEvent::Activate() {
    // The index moves on before the event is raised, so a listener that calls Activate again gets
    // the following event. With three events, the fourth call does nothing.
    if (currentIndex < int(OnActivate.size())) OnActivate.at(std::size_t(currentIndex++)).Raise();
}

void UIActiveButton::UpdateActiveButton(SceneObject& newActiveButton) {
    activeButton = newActiveButton;
    if (lastActiveButton == activeButton) return;

    for (const auto& image : _buttons) {
        SceneObject* tab = image->object().Parent();
        if (!tab) continue;
        // The comparison is with the image's parent, so callers must pass the tab, not the image
        // inside it.
        const bool isActive = tab == activeButton;
        image->colour = image->colour.WithAlpha(isActive ? 1 : 0.3F);
        tab->Get<Image>().colour = isActive ? activeParColour : inActiveParColour;
    }
    lastActiveButton = activeButton;
}

void UICopyToClipboard::CopyToClipboard(const Text& element) { Screen::SetClipboard(element.text); }

void UIFadeInOnEnable::SetFadeIn(bool in) {
    if (!_animator) _animator = object().Get<Animator>();
    _animator->SetBool("FadeIn", in);
}

Routine UIFadeOutAndDestroy::FadeOutDestroy() {
    const Ref<Animator> animator = object().Get<Animator>();
    animator->SetBool("FadeIn", true);
    // The time counts from the start of the fade-in, so it includes that fade.
    co_await Seconds(timeOut);
    animator->SetBool("FadeIn", false);
    // Destruction waits for the animator to reach this state, so a controller without a state
    // named "Idle" would keep the object alive.
    co_await Until([animator] { return animator->StateName() == "Idle"; });
    object().Destroy();
}

void UIGetSpriteRenderersInChildren::FadeIn() {
    // The exchange returns the earlier value, so Show runs only on a change from false to true.
    // Since fadeIn starts as false, a FadeOut that comes first does nothing.
    if (!std::exchange(fadeIn, true)) UIQuestSelectSubjectAlignment::Instance()->Show();
}

void UIGetSpriteRenderersInChildren::FadeOut() {
    if (std::exchange(fadeIn, false)) UIQuestSelectSubjectAlignment::Instance()->Hide();
}

void UIInputActive::InputActive() {
    if (Player::localPlayer) Player::localPlayer->ControllerDisabled(true, false);
}

void UIInputActive::InputInactive() {
    if (Player::localPlayer) Player::localPlayer->ControllerDisabled(false, false);
}

void UIScrollButton::OnCreate() { scrollRect = object().FindInParents<ScrollView>(); }

void UIScrollButton::OnBeginDrag(const PointerEvent& event) {
    scrollRect->OnBeginDrag(event);
    passingEvent = true;
}

void UIScrollButton::OnDrag(const PointerEvent& event) {
    // Drags are passed on only between a begin and an end, so the view does not get a drag whose
    // start it has not seen.
    if (passingEvent) scrollRect->OnDrag(event);
}

void UIScrollButton::OnEndDrag(const PointerEvent& event) {
    scrollRect->OnEndDrag(event);
    passingEvent = false;
}

void UIScrollButton::OnScroll(const PointerEvent& event) { scrollRect->OnScroll(event); }

}  // namespace qs

/*
 * Polls the local player ten times a second and shows a circle on the ground and a triangle in the
 * air. A change of state restarts the sprite swap, and on the ground an idle bounce follows.
 */
#include "player/touch/UIOnScreenControl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "player/avatar/Player.h"
#include "player/touch/DragControls.h"

namespace qs {

void UIOnScreenControl::OnCreate() {
    if (!image) image = object().Find<Image>();
    jumpButton = object().Find<Button>();
    onScreenStick = object().Find<OnScreenStickCustom>();
    canvasComp = object().FindInParents<Canvas>();
}

void UIOnScreenControl::JumpAndDash() {
    // Presses do nothing until polling has set a first state.
    if (currentState != State::NotStarted && Player::localPlayer) Player::localPlayer->OnJump();
}

Routine UIOnScreenControl::Poll() {
    if (currentState == State::NotStarted) {
        co_await Until([] { return bool(Player::localPlayer); });
        co_await Seconds(5);
    }
    for (;; co_await Seconds(0.1F)) {
        // continue still runs the loop's wait, so this does not spin.
        if (!canvasComp->IsActiveAndEnabled() || !Player::localPlayer) continue;
        // A stick pushed beyond 15 units is steering, so its release must not count as a jump.
        if (!jumpDashOnly) jumpButton->interactable = onScreenStick->deltaMagnitude() <= 15;
        const State state = Player::localPlayer->isGrounded ? State::Grounded : State::Airborne;
        if (state != currentState) ChangeState(state);
    }
}

void UIOnScreenControl::ChangeState(State state) {
    currentState = state;
    Run(TweenValue(image->tint, white, {tweenSpeed}, [this](Colour tint) { image->tint = tint; }));
    // An unfinished swap could otherwise set the old sprite last.
    swapping.Stop();
    swapping = Run(Swap(state == State::Grounded ? circle : triangle));
    animationCour.Stop();
    if (state == State::Grounded) animationCour = Run(Bounce());
}

Routine UIOnScreenControl::Swap(Sprite sprite) {
    const auto show = [this](float gone) {
        image->object().SetLocalScale(Vector3::one * Lerp(1, 1.3F, gone));
        image->colour.a = alpha * (1 - gone);
    };
    co_await TweenValue(0.0F, 1.0F, {tweenSpeed / 2}, show);
    // Changed while fully transparent, so the switch is not seen.
    image->sprite = sprite;
    co_await TweenValue(1.0F, 0.0F, {tweenSpeed / 2}, show);
}

Routine UIOnScreenControl::Bounce() {
    // Swap scales the same object; the pause lets it finish if tweenSpeed is at most 0.5.
    co_await Seconds(0.5F);
    while (true) {
        co_await TweenScale(image->object(), Vector3::one * 0.7F, {inTweenSpeed, inEase});
        co_await TweenScale(image->object(), Vector3::one, {outTweenSpeed, outEase});
        // waitThenBounce spans the whole cycle: 2 with tweens of 0.3 and 0.2 rests for 1.5 s.
        co_await Seconds(waitThenBounce - inTweenSpeed - outTweenSpeed);
    }
}

}  // namespace qs

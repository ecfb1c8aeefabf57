/*
 * Runs fades and rising pop-ups as coroutines on the singleton, one step a frame. The public
 * methods only start them. Fade tests its group, and Float its pop-up, after the waits, so a
 * target destroyed midway ends the loop and skips the completion. Float also needs the camera that
 * OnStart finds.
 */
#include "foundation/ui/UITween.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace qs {

void UITween::OnStart() { camera = Camera::Main(); }

RoutineHandle UITween::FadeInActiveCanvas(CanvasGroup* canvasGroup, float time, float delay,
                                          Callback<> tweenComplete) {
    return Instance()->Run(Fade(canvasGroup, true, time, delay, std::move(tweenComplete)));
}

RoutineHandle UITween::FadeOutActiveCanvas(CanvasGroup* canvasGroup, float time, float delay,
                                           Callback<> tweenComplete) {
    return Instance()->Run(Fade(canvasGroup, false, time, delay, std::move(tweenComplete)));
}

void UITween::TranslateWorldToScreenPosition(Canvas* canvas, CanvasGroup* canvasGroup,
                                             RectTransform* transform, float time, Vector3 worldPosition,
                                             Callback<> tweenComplete) {
    Instance()->Run(Float(canvas, canvasGroup, transform, time, worldPosition, std::move(tweenComplete)));
}

Routine UITween::Fade(Ref<CanvasGroup> group, bool in, float time, float delay, Callback<> tweenComplete) {
    // The group keeps its opacity until the delay has run out, in unscaled time like the fade
    // itself.
    while (delay > 0) {
        delay -= Time::UnscaledDelta();
        co_await NextFrame();
    }
    for (float elapsed = 0; group && elapsed < time;) {
        // Added before the opacity is set, so the last step reaches or passes `time` and Clamp01
        // lands it on the end value: 0.32 of 0.3 seconds gives 1.07, cut to 1.
        elapsed += Time::UnscaledDelta();
        group->alpha = Clamp01(in ? elapsed / time : 1 - elapsed / time);
        co_await NextFrame();
    }
    if (group) tweenComplete();
}

Routine UITween::Float(Ref<Canvas> canvas, Ref<CanvasGroup> group, Ref<RectTransform> popUp, float time,
                       Vector3 worldPosition, Callback<> tweenComplete) {
    constexpr float risePerSecond = 30;
    for (float elapsed = 0; popUp && elapsed < time;) {
        // Set before the time is added, so the first frame is fully opaque.
        group->alpha = 1 - elapsed / time;
        elapsed += Time::UnscaledDelta();
        // By the canvas's real size: its reference width is the screen's only at one shape of window.
        const Vector3 seen = camera->WorldToViewport(worldPosition);
        // The viewport runs from 0 to 1, so taking 0.5 away measures from the centre: x = 0.75 on
        // a canvas 1920 wide gives 480.
        const Vector2 fromCentre = Scale(Vector2{seen.x - 0.5F, seen.y - 0.5F}, canvas->Root().Size());
        popUp->anchoredPosition = fromCentre + Vector2{0, risePerSecond * elapsed};
        co_await NextFrame();
    }
    if (popUp) tweenComplete();
}

}  // namespace qs

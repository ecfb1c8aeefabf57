#include "engine/core/Tween.h"

#include "engine/core/Time.h"

namespace qs {
namespace {

float InBack(float t) {
    constexpr float pull = 1.70158F;  // Dips a tenth below the start.
    return t * t * ((pull + 1) * t - pull);
}

float OutBounce(float t) {
    // Parabolas of one steepness, each a quarter as high as the one before.
    const auto arc = [x = t * 2.75F](float middle, float height) {
        return (x - middle) * (x - middle) + 1 - height;
    };
    if (t < 1 / 2.75F) return arc(0, 1);
    if (t < 2 / 2.75F) return arc(1.5F, 0.25F);
    if (t < 2.5F / 2.75F) return arc(2.25F, 0.0625F);
    return arc(2.625F, 0.015625F);
}

float InOut(float t, float power) {
    return t < 0.5F ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - Eased(Ease::InCubic, 1 - t);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3F);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

Routine Tween(Timing timing, std::function<void(float)> apply) {
    for (float elapsed = -timing.delay; elapsed < timing.seconds;) {
        co_await NextFrame();
        elapsed += timing.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (elapsed > 0 && elapsed < timing.seconds) apply(Eased(timing.ease, elapsed / timing.seconds));
    }
    apply(1);
}

Routine TweenScale(Ref<SceneObject> target, Vector3 localScale, Timing timing) {
    return Tween(timing, [=, from = std::optional<Vector3>()](float t) mutable {
        if (!target) return;
        if (!from) from = target->LocalScale();
        target->SetLocalScale(t == 1 ? localScale : LerpUnclamped(*from, localScale, t));
    });
}

Routine Then(Routine routine, Action completion) {
    co_await std::move(routine);
    if (completion) completion();
}

Routine After(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace qs

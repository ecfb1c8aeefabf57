#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace qs {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Maps 0 to 0 and 1 to 1; the Back and Elastic curves overshoot on the way.
float Eased(Ease ease, float t);

struct Timing {
    float seconds = 0;
    Ease ease = Ease::Linear;
    float delay = 0;
    bool unscaled = false;
};

// A tween is a routine: `Run(TweenScale(ring, big, {0.3F, Ease::OutBack}))` starts one, and `co_await`
// chains them. It begins on the next frame, and its last step always applies exactly 1.

Routine Tween(Timing timing, std::function<void(float eased)> apply);

/// Blends numbers, vectors or colours.
template <class T>
Routine TweenValue(T from, T to, Timing timing, std::type_identity_t<std::function<void(T)>> apply) {
    return Tween(timing, [=](float t) { apply(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

/// Starts from the object's scale when the delay is over, and does nothing once the object is destroyed.
Routine TweenScale(Ref<SceneObject> target, Vector3 localScale, Timing timing);

/// Runs the routine, then the completion, which may be empty.
Routine Then(Routine routine, Action completion);

/// Runs the action after that much game time.
Routine After(float seconds, Action action);

}  // namespace qs

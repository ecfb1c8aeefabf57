#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/Singleton.h"

namespace qs {

class Camera;

/// The screens' linear tweens, on unscaled time. One whose target is destroyed ends without its completion.
/// Give a completion that touches a component as `{*this, ...}`, so that it ends with that component.
class UITween : public Singleton<UITween> {
public:
    /// Both start from their own end, whatever the group's opacity is.
    static RoutineHandle FadeInActiveCanvas(CanvasGroup* canvasGroup, float time, float delay = 0,
                                            Callback<> tweenComplete = {});
    static RoutineHandle FadeOutActiveCanvas(CanvasGroup* canvasGroup, float time, float delay = 0,
                                             Callback<> tweenComplete = {});

    /// Holds a pop-up, anchored at its canvas's centre, over a point of the world while it rises and fades.
    static void TranslateWorldToScreenPosition(Canvas* canvas, CanvasGroup* canvasGroup,
                                               RectTransform* transform, float time, Vector3 worldPosition,
                                               Callback<> tweenComplete = {});

private:
    void OnStart() override;

    static Routine Fade(Ref<CanvasGroup> group, bool in, float time, float delay, Callback<> tweenComplete);
    static Routine Float(Ref<Canvas> canvas, Ref<CanvasGroup> group, Ref<RectTransform> popUp, float time,
                         Vector3 worldPosition, Callback<> tweenComplete);

    static inline PeerLocal<Ref<Camera>> camera;
};

}  // namespace qs

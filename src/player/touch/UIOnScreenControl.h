#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/Image.h"

namespace qs {

class Button;
class Canvas;
class OnScreenStickCustom;

/// The jump button of a touch screen. It shows whether the avatar stands or flies; with a stick on the same
/// object, it is no button while that is being dragged.
class UIOnScreenControl : public Component {
public:
    bool jumpDashOnly = true;  ///< False for the form with a stick.
    float waitThenBounce = 2;
    float tweenSpeed = 0.3F;
    float alpha = 0.45F;  ///< The icon's opacity at rest.
    Ease outEase = Ease::OutBack;
    float outTweenSpeed = 0.3F;
    Ease inEase = Ease::InBack;
    float inTweenSpeed = 0.3F;
    Colour white = Colour::white;
    Sprite circle;     ///< On the ground.
    Sprite triangle;   ///< In the air.
    Ref<Image> image;  ///< Shows those two; its own object's when none is given.

    void JumpAndDash();

private:
    enum class State { NotStarted, Grounded, Airborne };

    void OnCreate() override;
    void OnEnable() override { Run(Poll()); }
    Routine Poll();
    void ChangeState(State state);
    Routine Swap(Sprite sprite);
    Routine Bounce();

    Ref<Button> jumpButton;
    Ref<OnScreenStickCustom> onScreenStick;
    Ref<Canvas> canvasComp;
    RoutineHandle swapping;
    RoutineHandle animationCour;
    State currentState = State::NotStarted;
};

}  // namespace qs

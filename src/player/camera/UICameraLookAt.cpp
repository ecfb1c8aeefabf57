#include "player/camera/UICameraLookAt.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "player/avatar/Player.h"

namespace qs {

void UICameraLookAt::OnCreate() {
    canvas = object().Find<Canvas>();
    canvasGroup = object().Find<CanvasGroup>();
}

void UICameraLookAt::OnLateFrame() {
    const bool onShow = triggerType == TriggerType::Canvas ? canvas->IsEnabled() : canvasGroup->alpha != 0;
    if (!onShow || !Player::camera || !object().Parent()) return;

    // The near plane's point in front of the element lies on the line from the element to the eye.
    object().Parent()->LookAt(Player::camera->object().Position());
    object().SetLocalRotation({});
}

}  // namespace qs

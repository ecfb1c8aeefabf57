#pragma once

#include "engine/core/Component.h"

namespace qs {

class Canvas;
class CanvasGroup;

/// Turns the parent of a world canvas so that its +z points at the camera, while the canvas is on show.
class UICameraLookAt : public Component {
public:
    enum class TriggerType { Canvas, CanvasGroup };

    TriggerType triggerType = TriggerType::Canvas;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace qs

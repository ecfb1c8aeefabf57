#pragma once

#include "engine/ui/Widget.h"

namespace qs {

class Image;
class Text;

class Button final : public Widget {
public:
    Event<> onClick;
    Ref<Text> label;  ///< Where it has one.
    Ref<Image> icon;

    /// Rings it as the one that keys or a gamepad would press.
    bool highlighted = false;

    /// What a click does; nothing while it is inert.
    void Press();

    void Draw(UiPainter& painter, Vector2 size) override;
    float PressScale() const override { return 1 - 0.03F * PressDepth(); }
    void OnPointerClick(const PointerEvent&) override { Press(); }
};

}  // namespace qs

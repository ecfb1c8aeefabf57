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

    float PressScale() const override { return 1 - 0.03F * PressDepth(); }

    void OnPointerClick(const PointerEvent&) override {
        if (!IsInteractable()) return;
        OnAnyClick.Raise(*this);
        onClick.Raise();
    }
};

}  // namespace qs

#pragma once

#include "engine/ui/RectTransform.h"

namespace qs {

/// Gives its rectangle one of several stored placements.
class UISetRect : public Component {
public:
    struct RectPreset {
        Vector3 position;
        Vector2 size;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
    };

    std::vector<RectPreset> rectPresets;

    /// An index outside the list changes nothing.
    void SetPreset(int index);
};

/// Sets another rectangle's corners in the next frame, then destroys its own object.
class RectTransformReset : public Component {
public:
    void Init(RectTransform& target, Vector2 min, Vector2 max);

private:
    void OnFrame() override;

    Ref<RectTransform> rectTransform;
    Vector2 offsetMin;
    Vector2 offsetMax;
};

/// Pushes its rectangle back from the edges of the screen. Add it after whatever places the rectangle.
class UIKeepOnScreen : public Component {
    void OnLateFrame() override;
};

class UIMoveElement : public Component {
public:
    Vector2 moveOffest;

    void MoveOff() { RectTransform::Of(object()).anchoredPosition = originalPosition + moveOffest; }
    void MoveBack() { RectTransform::Of(object()).anchoredPosition = originalPosition; }

private:
    void OnCreate() override { originalPosition = RectTransform::Of(object()).anchoredPosition; }

    Vector2 originalPosition;
};

}  // namespace qs

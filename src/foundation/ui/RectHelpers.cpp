/*
 * Places rectangles in three ways: from a stored preset, from offsets applied by a helper that
 * then destroys its object, and by a shift worked out per axis that brings a rectangle back onto
 * the screen.
 */
#include "foundation/ui/RectHelpers.h"

#include "engine/device/Screen.h"

namespace qs {
namespace {

/// How far a span must move to lie within 0 to `limit`. One too long for that keeps its start in view.
float Correction(float start, float end, float limit) {
    constexpr float margin = 5;
    // With a limit of 100, a span from 80 to 120 moves by -25 and ends at 95.
    const float back = end > limit ? limit - end - margin : 0;
    // A span from -10 to 30 moves by 15 and starts at 5. One from 10 to 130 would start at -25
    // after moving back, so it moves by -5 instead and overhangs at its end.
    return start + back < 0 ? margin - start : back;
}

}  // namespace

void UISetRect::SetPreset(int index) {
    // The cast turns a negative index into a huge one, so one test covers both ends.
    if (std::size_t(index) >= rectPresets.size()) return;
    const RectPreset& preset = rectPresets[index];
    RectTransform& rect = RectTransform::Of(object());
    rect.anchorMin = preset.anchorMin;
    rect.anchorMax = preset.anchorMax;
    rect.sizeDelta = preset.size;
    rect.pivot = preset.pivot;
    rect.anchoredPosition = {preset.position.x, preset.position.y};
}

void RectTransformReset::Init(RectTransform& target, Vector2 min, Vector2 max) {
    rectTransform = target;
    offsetMin = min;
    offsetMax = max;
}

void RectTransformReset::OnFrame() {
    if (rectTransform) rectTransform->SetOffsets(offsetMin, offsetMax);
    object().DestroyNow();
}

void UIKeepOnScreen::OnLateFrame() {
    RectTransform& rect = RectTransform::Of(object());
    const Rect edges = rect.ScreenRect();
    const Vector2 screen = Screen::Size();
    const Vector2 shift{Correction(edges.min.x, edges.max.x, screen.x),
                        Correction(edges.min.y, edges.max.y, screen.y)};
    if (shift != Vector2{}) rect.SetScreenPosition(rect.ScreenPosition() + shift);
}

}  // namespace qs

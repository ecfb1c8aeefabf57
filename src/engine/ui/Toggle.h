#pragma once

#include "engine/ui/Widget.h"

namespace qs {

/// Of the toggles below this object, one is on at a time.
class ToggleGroup final : public Component {};

/// A switch at the right end of its rectangle; a radio button inside a ToggleGroup.
class Toggle final : public Widget {
public:
    static constexpr Vector2 switchSize{40, 22};

    Event<bool> onChanged;

    bool IsOn() const { return on_; }

    /// Raises onChanged when that changes it.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void Advance(float seconds) override;
    void Draw(UiPainter& painter, Vector2 size) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    bool on_ = false;
    std::optional<float> travel_;  ///< None until it is first shown, so that it does not slide then.
};

}  // namespace qs

#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiElement.h"

namespace qs {

/// Shows part of its content, moved by wheel, drag or bar. It is as large as the content while there is room.
class ScrollView final : public UiElement, public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> content;  ///< Its one child.
    Direction direction = Direction::Vertical;

    /// 1 at the top and 0 at the bottom; sideways, 0 at the left and 1 at the right.
    float NormalisedPosition() const;

    /// Counts the content as it is at the next layout, so it may follow the adding of a line at once.
    void SetNormalisedPosition(float position);

    /// Moves as little as shows that descendant.
    void Reveal(const RectTransform& target);

    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    void Arrange(Vector2 size) override;
    bool ArrangesChildren() const override { return true; }
    void Advance(float seconds) override;
    void Draw(UiPainter& painter, Vector2 size) override;
    bool CatchesPointer() const override { return true; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { drag_ = Drag::None; }
    void OnScroll(const PointerEvent& event) override;

private:
    enum class Drag { None, Content, Bar };

    void OnDisable() override { drag_ = Drag::None; }
    bool IsVertical() const { return direction == Direction::Vertical; }
    float Along(Vector2 pixel) const;
    float ThumbLength() const;
    void MoveTo(float offset);

    float offset_ = 0;  ///< From the top or the left, in units.
    float range_ = 0;
    float viewLength_ = 0;
    float velocity_ = 0;
    float lastOffset_ = 0;
    float dragStartOffset_ = 0;
    Drag drag_ = Drag::None;
    std::optional<float> requested_;
};

}  // namespace qs

#pragma once

#include "engine/ui/UiElement.h"

namespace qs {

/// How an object takes part in its parent's layout, and limits on a size that comes from content.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;  ///< Placed by its anchors instead.
    float flex = 0;             ///< Its share of the room left along a row or column.
    float aspect = 0;           ///< Above 0, the height is the width divided by this.
    Vector2 minSize;
    Vector2 maxSize{infinity, infinity};
};

/// Places the children that are switched on, and measures as large as they are together.
class LayoutGroup : public UiElement {
public:
    Insets padding;
    Align childAlignment = Align::TopLeft;

    bool ArrangesChildren() const override { return true; }
};

/// A row or a column. When room is short, texts wrap and scroll views shrink.
class StackLayout final : public LayoutGroup {
public:
    Direction direction = Direction::Vertical;
    float spacing = 0;
    bool stretchChildren = false;  ///< Across the stack, for children that ask for no size that way.

    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    void Arrange(Vector2 size) override;

private:
    using Children = std::vector<RectTransform*>;

    std::vector<float> Widths(const Children& children, float room) const;
    std::vector<float> Heights(const Children& children, const std::vector<float>& widths, float room) const;
    std::vector<float> Share(const Children& children, const std::vector<Extent>& extents, float room) const;
    Extent Combine(const std::vector<Extent>& extents, Direction side, float margins) const;
};

/// Cells of one size, from the top left.
class GridLayout final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };

    Vector2 cellSize{64, 64};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;  ///< Flexible: as many columns as fit.
    int constraintCount = 1;
    Direction startAxis = Direction::Horizontal;

    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    void Arrange(Vector2 size) override;

private:
    int Columns(int count, float width) const;
    Vector2 BlockSize(int columns, int rows) const;
};

}  // namespace qs

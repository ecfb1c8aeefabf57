/*
 * Sizes and places children in a row, a column or a grid. Widths are settled first, because a
 * child's height is measured for a given width. Measuring and arranging share the same helpers, so
 * a layout that gets the size it asked for divides it the same way. Y points up, so columns and
 * grid rows are counted down from the top.
 */
#include "engine/ui/Layouts.h"

#include <numeric>

namespace qs {
namespace {

// The test also keeps count - 1 from wrapping round when there are no children.
float Gaps(std::size_t count, float spacing) { return count > 1 ? float(count - 1) * spacing : 0; }

// Rounds up: 7 by 3 gives 3. The result is at least 1, so that it can serve as a divisor.
int DivideUp(int count, int by) { return std::max((count + by - 1) / by, 1); }

Vector2 MaxSize(const RectTransform& rect) {
    const auto* limits = rect.object().Find<LayoutElement>();
    return limits ? limits->maxSize : Vector2{infinity, infinity};
}

}  // namespace

// Along the stack the lengths and gaps add up; across it the largest child decides.
Extent StackLayout::Combine(const std::vector<Extent>& extents, Direction side, float margins) const {
    Extent total;
    for (const Extent& extent : extents) {
        total.least = side == direction ? total.least + extent.least : std::max(total.least, extent.least);
        total.wanted =
            side == direction ? total.wanted + extent.wanted : std::max(total.wanted, extent.wanted);
    }
    if (side == direction) margins += Gaps(extents.size(), spacing);
    return {total.least + margins, total.wanted + margins};
}

// Gives the lengths along the stack. They start as wanted; if that is too much, flexible children
// fall to their least, and then all are squeezed. Room left over goes to the flexible ones. If
// even the least lengths do not fit, the result overflows the room.
std::vector<float> StackLayout::Share(const Children& children, const std::vector<Extent>& extents,
                                      float room) const {
    std::vector<float> lengths(children.size());
    room -= Gaps(children.size(), spacing);
    float wanted = 0;
    for (const Extent& extent : extents) wanted += extent.wanted;
    const bool isTight = wanted > room + 0.01F;

    // Flexible children are the first to give way.
    float flex = 0;
    float give = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const bool givesWay = children[i]->Flex() > 0 && isTight;
        lengths[i] = givesWay ? extents[i].least : extents[i].wanted;
        room -= lengths[i];
        flex += children[i]->Flex();
        give += lengths[i] - extents[i].least;
    }
    if (room < 0 && give > 0) {
        // Each child gives up the same part of what it has above its least. With lengths 80 and
        // 60, leasts of 40 and 40 units too many, give is 60 and squeeze 2/3, which leaves about
        // 53 and 47.
        const float squeeze = std::min(-room / give, 1.0F);
        for (std::size_t i = 0; i < lengths.size(); ++i)
            lengths[i] -= (lengths[i] - extents[i].least) * squeeze;
    }
    if (room <= 0 || flex == 0) return lengths;

    // Flexible children come out in proportion to their flex, unless that is less than one of them needs.
    float flexRoom = room;
    for (std::size_t i = 0; i < lengths.size(); ++i) flexRoom += children[i]->Flex() > 0 ? lengths[i] : 0;
    const auto shortfall = [&](std::size_t i) {
        return std::max(flexRoom * children[i]->Flex() / flex - lengths[i], 0.0F);
    };
    float shortfalls = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) shortfalls += shortfall(i);
    if (shortfalls <= 0) return lengths;
    // Lengths 100 and 20 with equal flex and 60 left over have a target of 90 each. The shortfalls
    // are 0 and 70, so the second child gets all 60 and ends at 80. The shortfalls add up to at
    // least room, so no child passes its target.
    for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] += shortfall(i) * room / shortfalls;
    return lengths;
}

std::vector<float> StackLayout::Widths(const Children& children, float room) const {
    std::vector<Extent> extents;
    for (RectTransform* child : children) extents.push_back(child->MeasureWidth());
    if (direction == Direction::Horizontal) return Share(children, extents, room);

    std::vector<float> widths;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A child with a nonzero sizeDelta.x keeps its wanted width; a stretched one grows to its
        // maximum or the room, whichever is less.
        const bool stretches = stretchChildren && children[i]->sizeDelta.x == 0;
        widths.push_back(
            Clamp(stretches ? MaxSize(*children[i]).x : extents[i].wanted, 0, std::max(room, 0.0F)));
    }
    return widths;
}

std::vector<float> StackLayout::Heights(const Children& children, const std::vector<float>& widths,
                                        float room) const {
    std::vector<Extent> extents;
    for (std::size_t i = 0; i < children.size(); ++i)
        extents.push_back(children[i]->MeasureHeight(widths[i]));
    if (direction == Direction::Vertical) return Share(children, extents, room);

    std::vector<float> heights;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const bool stretches = stretchChildren && children[i]->sizeDelta.y == 0;
        const float height = std::min(stretches ? MaxSize(*children[i]).y : extents[i].wanted, room);
        // Unlike a width, a height does not go below its least, even if the child then sticks out
        // of the room.
        heights.push_back(std::max(height, extents[i].least));
    }
    return heights;
}

Extent StackLayout::MeasureWidth() {
    std::vector<Extent> extents;
    for (RectTransform* child : rect().LaidOutChildren()) extents.push_back(child->MeasureWidth());
    return Combine(extents, Direction::Horizontal, padding.Total().x);
}

Extent StackLayout::MeasureHeight(float width) {
    const Children children = rect().LaidOutChildren();
    const std::vector<float> widths = Widths(children, width - padding.Total().x);
    std::vector<Extent> extents;
    for (std::size_t i = 0; i < children.size(); ++i)
        extents.push_back(children[i]->MeasureHeight(widths[i]));
    return Combine(extents, Direction::Vertical, padding.Total().y);
}

void StackLayout::Arrange(Vector2 size) {
    const Children children = rect().LaidOutChildren();
    const Rect inner = padding.Inside({{}, size});
    const Vector2 room = inner.Size();
    const std::vector<float> widths = Widths(children, size.x - padding.Total().x);
    const std::vector<float> heights = Heights(children, widths, room.y);
    const Vector2 align = Fraction(childAlignment);

    const bool isRow = direction == Direction::Horizontal;
    const std::vector<float>& lengths = isRow ? widths : heights;
    const float used = std::accumulate(lengths.begin(), lengths.end(), Gaps(children.size(), spacing));
    // In a column this is the distance from the top, hence 1 - align.y. In a room 100 high,
    // heights 30 and 20 with spacing 10 and align.y 1 put the children's lower edges at 70 and 40.
    float along = isRow ? (room.x - used) * align.x : (room.y - used) * (1 - align.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 childSize{widths[i], heights[i]};
        const Vector2 spare = room - childSize;
        const Vector2 offset =
            isRow ? Vector2{along, spare.y * align.y} : Vector2{spare.x * align.x, spare.y - along};
        children[i]->Place({inner.min + offset, inner.min + offset + childSize});
        along += lengths[i] + spacing;
    }
}

int GridLayout::Columns(int count, float width) const {
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumns) return fixed;
    if (constraint == Constraint::FixedRows) return DivideUp(count, fixed);
    const float step = std::max(cellSize.x + spacing.x, 1.0F);
    // n cells have n - 1 gaps, so one spacing is added to the width: cells of 100, spacing 10 and
    // 320 inside give 330 / 110 = 3 columns. The 0.01 absorbs rounding.
    return std::max(int((width - padding.Total().x + spacing.x + 0.01F) / step), 1);
}

Vector2 GridLayout::BlockSize(int columns, int rows) const {
    return Scale(cellSize + spacing, {float(columns), float(rows)}) - spacing;
}

Extent GridLayout::MeasureWidth() {
    const int count = int(rect().LaidOutChildren().size());
    const bool flexible = constraint == Constraint::Flexible;
    // A flexible grid wants a single row but can shrink to one column. With a fixed constraint
    // Columns ignores the width, so 0 will do, and both extents are equal.
    const float wanted =
        BlockSize(flexible ? std::max(count, 1) : Columns(count, 0), 1).x + padding.Total().x;
    return {flexible ? cellSize.x + padding.Total().x : wanted, wanted};
}

Extent GridLayout::MeasureHeight(float width) {
    const int count = int(rect().LaidOutChildren().size());
    const float height = count == 0 ? 0 : BlockSize(1, DivideUp(count, Columns(count, width))).y;
    return {height + padding.Total().y, height + padding.Total().y};
}

void GridLayout::Arrange(Vector2 size) {
    const std::vector<RectTransform*> children = rect().LaidOutChildren();
    const int count = int(children.size());
    // Columns beyond the number of children would widen the block and shift the children off their
    // alignment.
    const int columns = std::clamp(Columns(count, size.x), 1, std::max(count, 1));
    const int rows = DivideUp(count, columns);
    const Rect inner = padding.Inside({{}, size});
    const Vector2 corner =
        inner.min + Scale(inner.Size() - BlockSize(columns, rows), Fraction(childAlignment));
    for (int i = 0; i < count; ++i) {
        const int column = startAxis == Direction::Horizontal ? i % columns : i / rows;
        const int row = startAxis == Direction::Horizontal ? i / columns : i % rows;
        // Row 0 is the top one, so it gets the largest y.
        const Vector2 min = corner + Scale(cellSize + spacing, {float(column), float(rows - 1 - row)});
        children[i]->Place({min, min + cellSize});
    }
}

}  // namespace qs

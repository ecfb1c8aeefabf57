/*
 * Scrolls one child along one direction. Arrange measures the content, works out how far it can
 * move (range_) and places it by offset_; wheel, drag, glide and Reveal only change offset_
 * through MoveTo, so the content follows at the next Arrange. A requested position waits in
 * requested_ until Arrange knows the new range, and any MoveTo cancels it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Theme.h"
#include "engine/ui/UiPainter.h"

namespace qs {
namespace {

constexpr float gutter = 10;  ///< Kept free for the bar while there is something to scroll.
constexpr float barWidth = 4;
constexpr float leastLength = 48;
constexpr float unitsPerNotch = 48;

}  // namespace

float ScrollView::NormalisedPosition() const {
    if (requested_) return *requested_;
    // With nothing to scroll, this reports the top or the left.
    const float share = range_ > 0 ? offset_ / range_ : 0;
    return IsVertical() ? 1 - share : share;
}

void ScrollView::SetNormalisedPosition(float position) {
    requested_ = Clamp01(position);
    velocity_ = 0;
}

void ScrollView::Reveal(const RectTransform& target) {
    // The target may have been added just now, so its place has to be worked out before it is
    // read.
    rect().RebuildLayout();
    const Vector2 size = target.Size();
    const float start = Along(target.LocalToScreen({0, size.y}));
    const float end = Along(target.LocalToScreen({size.x, 0}));
    // In a view of 100, a target from -30 to 10 moves the view by -30, one from 120 to 150 by 50,
    // and one from 20 to 50 not at all. A target longer than the view is aligned at its start.
    MoveTo(offset_ + std::min(start, std::max(end - viewLength_, 0.0F)));
    velocity_ = 0;
}

Extent ScrollView::MeasureWidth() {
    const Extent width = content->MeasureWidth();
    return IsVertical() ? width : Extent{std::min(width.wanted, leastLength), width.wanted};
}

Extent ScrollView::MeasureHeight(float width) {
    if (IsVertical()) {
        const float height = content->MeasureHeight(width).wanted;
        return {std::min(height, leastLength), height};
    }
    const float contentWidth = content->MeasureWidth().wanted;
    const float height = content->MeasureHeight(std::max(width, contentWidth)).wanted +
                         (contentWidth > width + 0.5F ? gutter : 0);
    return {height, height};
}

void ScrollView::Arrange(Vector2 size) {
    viewLength_ = IsVertical() ? size.y : size.x;
    float length = IsVertical() ? content->MeasureHeight(size.x).wanted : content->MeasureWidth().wanted;
    const float bar = length > viewLength_ + 0.5F ? gutter : 0;
    // The bar takes width from the content, which may wrap into more lines, so the length is
    // measured again.
    if (bar > 0 && IsVertical()) length = content->MeasureHeight(size.x - bar).wanted;
    range_ = bar > 0 ? std::max(length - viewLength_, 0.0F) : 0;
    // Content shorter than the view is stretched to fill it.
    length = viewLength_ + range_;

    if (requested_) offset_ = (IsVertical() ? 1 - *requested_ : *requested_) * range_;
    MoveTo(offset_);
    // Heights run upwards. With a view of 100, a length of 250 and an offset of 30, the content
    // spans -120 to 130, so its top 30 units are above the view.
    content->Place(IsVertical() ? Rect{{0, size.y + offset_ - length}, {size.x - bar, size.y + offset_}}
                                : Rect{{-offset_, bar}, {length - offset_, size.y}});
}

void ScrollView::MoveTo(float offset) {
    offset_ = Clamp(offset, 0, range_);
    requested_.reset();
}

void ScrollView::Advance(float seconds) {
    if (seconds <= 0) return;
    if (drag_ == Drag::Content) {
        // Follows the speed of the drag, so the content glides on after release. A bar drag leaves
        // the velocity at 0.
        velocity_ = Lerp(velocity_, (offset_ - lastOffset_) / seconds, Damp(25, seconds));
    } else if (std::abs(velocity_) > 4) {
        MoveTo(offset_ + velocity_ * seconds);
        // Slows the glide, and stops it dead at either end.
        velocity_ *= offset_ > 0 && offset_ < range_ ? 1 - Damp(5, seconds) : 0;
    }
    lastOffset_ = offset_;
}

float ScrollView::Along(Vector2 pixel) const {
    const Vector2 local = rect().ScreenToLocal(pixel);
    return IsVertical() ? viewLength_ - local.y : local.x;
}

float ScrollView::ThumbLength() const {
    // A view of 100 with a range of 300 gives 100 * 100 / 400 = 25. If the range falls to 0 during
    // a bar drag, the upper bound of 99 still leaves OnDrag 1 to divide by.
    return Clamp(viewLength_ * viewLength_ / (viewLength_ + range_), 24, viewLength_ - 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vector2 local = rect().ScreenToLocal(event.pressPosition);
    const bool onBar = range_ > 0 && (IsVertical() ? local.x > rect().Size().x - gutter : local.y < gutter);
    drag_ = onBar ? Drag::Bar : Drag::Content;
    dragStartOffset_ = lastOffset_ = offset_;
    velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float moved = Along(event.position) - Along(event.pressPosition);
    // Counts from where the drag began, so overshooting an end causes no drift. With a thumb of 25
    // in a view of 100 and a range of 300, moving the bar by 15 scrolls 15 * 300 / 75 = 60.
    MoveTo(dragStartOffset_ + (drag_ == Drag::Bar ? moved * range_ / (viewLength_ - ThumbLength()) : -moved));
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A sideways view follows the vertical wheel too.
    MoveTo(offset_ + ((IsVertical() ? 0 : event.scroll.x) - event.scroll.y) * unitsPerNotch);
    velocity_ = 0;
}

void ScrollView::Draw(UiPainter& painter, Vector2 size) {
    // Also keeps the division by range_ below from meeting 0.
    if (range_ <= 0) return;
    const auto bar = [&](float from, float to) {
        return IsVertical() ? Rect{{size.x - barWidth, size.y - to}, {size.x, size.y - from}}
                            : Rect{{from, 0}, {to, barWidth}};
    };
    const Colour colour = Colour::Hex(0x8C94B3);
    const float start = (viewLength_ - ThumbLength()) * offset_ / range_;
    painter.Box(bar(0, viewLength_), theme::round, colour.WithAlpha(0.16F));
    painter.Box(bar(start, start + ThumbLength()), theme::round,
                colour.WithAlpha(drag_ == Drag::None ? 0.7F : 1));
}

}  // namespace qs

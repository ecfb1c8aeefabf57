/*
 * Measures, places and converts the rectangles of UI objects. A layout pass runs from a parent to
 * its children: sizes are measured from content and cached for the pass, then each rectangle gets
 * either a frame from its parent's layout (placed_) or a size of its own (fitted_). FrameIn turns
 * these, with the anchors, into the rectangle inside the parent. ToCanvas chains such frames up to
 * the root canvas, and the conversions between pixels and local units rest on it. Frames read
 * before a pass has run show the results of the previous one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/PeerLocal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Widget.h"

namespace qs {
namespace {

/// Nested layouts ask for the same sizes many times; an answer holds for one pass.
PeerLocal<unsigned> layoutPass{[] { return 1U; }};

Extent Larger(Extent a, Extent b) { return {std::max(a.least, b.least), std::max(a.wanted, b.wanted)}; }

Extent Limited(Extent extent, float least, float most) {
    return {Clamp(extent.least, least, most), Clamp(extent.wanted, least, most)};
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* rect = object.Find<RectTransform>();
    return rect ? *rect : object.Add<RectTransform>();
}

void RectTransform::Stretch(Insets insets) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // The anchored position belongs to the pivot, not to a corner. With insets of 10 all round and
    // a central pivot, sizeDelta is -20 and the position is 10 - 20 * 0.5 = 0.
    anchoredPosition = min + Scale(sizeDelta, pivot);
}

RectTransform* RectTransform::Parent() const {
    return object().Parent() ? object().Parent()->Find<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* own = parts().canvas;
    if (own && own->IsRoot()) return own;
    return Parent() ? Parent()->RootCanvas() : nullptr;
}

const RectTransform::Parts& RectTransform::parts() const {
    const auto& components = object().Components();
    // There is at least this component, so back() is valid. The count and the last component
    // together tell whether the list has changed since the search.
    if (components.size() == parts_.componentCount && components.back().get() == parts_.lastComponent.Get()) {
        return parts_;
    }
    // The elements are not named here, so they become empty before the loop fills them again.
    parts_ = {.canvas = object().Find<Canvas>(),
              .group = object().Find<CanvasGroup>(),
              .layoutElement = object().Find<LayoutElement>(),
              .widget = object().Find<Widget>(),
              .componentCount = components.size(),
              .lastComponent = components.back().get()};
    for (const auto& component : components) {
        if (auto* element = dynamic_cast<UiElement*>(component.get())) parts_.elements.push_back(element);
    }
    return parts_;
}

// Measuring

void RectTransform::ForgetMeasurements() { ++layoutPass.Get(); }

Extent RectTransform::MeasureWidth() {
    // The pass is stamped before measuring, so a request that comes back here meanwhile gets the
    // stored width instead of recursing.
    if (std::exchange(measured_.widthPass, layoutPass) == layoutPass) return measured_.width;
    Extent width;
    if (sizeDelta.x > 0) {
        width = {sizeDelta.x, sizeDelta.x};
    } else {
        for (UiElement* element : parts().elements) {
            if (element->IsEnabled()) width = Larger(width, element->MeasureWidth());
        }
    }
    if (const auto* limits = parts().layoutElement)
        width = Limited(width, limits->minSize.x, limits->maxSize.x);
    return measured_.width = width;
}

Extent RectTransform::MeasureHeight(float width) {
    // The height depends on the width, as with wrapped text, so the answer holds only for the
    // width it was asked for. Just one width is remembered.
    if (measured_.heightPass == layoutPass && measured_.forWidth == width) return measured_.height;
    Extent height;
    if (sizeDelta.y > 0) {
        height = {sizeDelta.y, sizeDelta.y};
    } else {
        for (UiElement* element : parts().elements) {
            if (element->IsEnabled()) height = Larger(height, element->MeasureHeight(width));
        }
    }
    if (const auto* limits = parts().layoutElement) {
        // The aspect overrides both sizeDelta and the content, but the limits still apply after
        // it: a width of 160 with an aspect of 2 gives 80, which a minimum of 100 raises to 100.
        if (limits->aspect > 0) height = {width / limits->aspect, width / limits->aspect};
        height = Limited(height, limits->minSize.y, limits->maxSize.y);
    }
    measured_.heightPass = layoutPass;
    measured_.forWidth = width;
    return measured_.height = height;
}

float RectTransform::Flex() { return parts().layoutElement ? parts().layoutElement->flex : 0; }

// Arranging

bool RectTransform::IsSwitchedOff() const {
    return !object().IsActive() || (parts().canvas && !parts().canvas->IsEnabled());
}

bool RectTransform::HasLayout() const {
    return std::ranges::any_of(parts().elements,
                               [](const UiElement* e) { return e->IsEnabled() && e->ArrangesChildren(); });
}

bool RectTransform::JoinsLayout() const {
    if (parts().layoutElement && parts().layoutElement->ignoreLayout) return false;
    if (parts().canvas && parts().canvas->inWorld) return false;
    // One side that is not stretched is enough to take part.
    return anchorMin.x == anchorMax.x || anchorMin.y == anchorMax.y;
}

std::vector<RectTransform*> RectTransform::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    children.reserve(object().Children().size());
    for (const SceneObject* child : object().Children()) {
        auto* rect = child->Find<RectTransform>();
        if (rect && !rect->IsSwitchedOff() && rect->JoinsLayout()) children.push_back(rect);
    }
    return children;
}

void RectTransform::FitToContent(Vector2 parentSize) {
    // Drops the frame from a former layout, which FrameIn would otherwise prefer to the anchors.
    placed_.reset();
    const Vector2 span = Scale(anchorMax - anchorMin, parentSize);
    fitted_.x = anchorMin.x == anchorMax.x ? MeasureWidth().wanted : span.x + sizeDelta.x;
    // Must follow the width, since the height is measured for it.
    fitted_.y = anchorMin.y == anchorMax.y ? MeasureHeight(fitted_.x).wanted : span.y + sizeDelta.y;
}

void RectTransform::ArrangeChildren(Vector2 size) {
    const bool hasLayout = HasLayout();
    // Children that the layout leaves alone are fitted here; the others get their frames from
    // Arrange below.
    for (const SceneObject* child : object().Children()) {
        auto* rect = child->Find<RectTransform>();
        if (rect && !rect->IsSwitchedOff() && !(hasLayout && rect->JoinsLayout())) rect->FitToContent(size);
    }
    for (UiElement* element : parts().elements) {
        if (element->IsEnabled()) element->Arrange(size);
    }
}

void RectTransform::ArrangeSubtree(Vector2 size) {
    // Goes before the children, because FrameIn reads the placed_ and fitted_ that it sets on
    // them.
    ArrangeChildren(size);
    for (const SceneObject* child : object().Children()) {
        auto* rect = child->Find<RectTransform>();
        if (rect && !rect->IsSwitchedOff()) rect->ArrangeSubtree(rect->FrameIn(size).Size());
    }
}

void RectTransform::RebuildLayout() {
    RectTransform* parent = Parent();
    // A size given by a layout depends on the siblings too, so the work starts at the outermost
    // layout that this rectangle takes part in.
    if (parent && parent->HasLayout() && JoinsLayout() && !IsSwitchedOff()) return parent->RebuildLayout();
    ForgetMeasurements();
    FitToContent(parent ? parent->Size() : Vector2{});
    ArrangeSubtree(Size());
}

// Placement

Rect RectTransform::Frame() const {
    const Canvas* canvas = parts().canvas;
    // A root canvas on the screen ignores its anchors and fills the canvas. One in the world has
    // no parent size, so its size is its own sizeDelta or content.
    if (canvas && canvas->IsRoot()) return canvas->inWorld ? FrameIn({}) : Rect{{}, canvas->Size()};
    return FrameIn(Parent() ? Parent()->Size() : Vector2{});
}

Rect RectTransform::FrameIn(Vector2 parentSize) const {
    if (placed_ && JoinsLayout()) return {placed_->min + anchoredPosition, placed_->max + anchoredPosition};
    const Vector2 span = Scale(anchorMax - anchorMin, parentSize);
    Vector2 size = span + sizeDelta;
    if (anchorMin.x == anchorMax.x && sizeDelta.x == 0) size.x = fitted_.x;
    if (anchorMin.y == anchorMax.y && sizeDelta.y == 0) size.y = fitted_.y;
    // Held at 0 before the corner is worked out, so a rectangle squeezed past nothing collapses
    // onto its pivot.
    size = {std::max(size.x, 0.0F), std::max(size.y, 0.0F)};
    // In a parent 200 wide, a width of 50 with central anchors and pivot starts at 100 + (0 - 50)
    // * 0.5 = 75. Stretched with a sizeDelta of -20, it starts at 0 + (200 - 180) * 0.5 = 10.
    const Vector2 min = Scale(anchorMin, parentSize) + Scale(span - size, pivot) + anchoredPosition;
    return {min, min + size};
}

Affine2 RectTransform::ToParent(Rect frame, float extraScale) const {
    const Vector3 scale = object().LocalScale() * extraScale;
    const Vector3 right = object().LocalRotation() * Vector3::right * scale.x;
    const Vector3 up = object().LocalRotation() * Vector3::up * scale.y;
    // Only x and y of the turned axes are kept, so a rotation out of the plane narrows the
    // rectangle.
    Affine2 move{{right.x, right.y}, {up.x, up.y}};
    const Vector2 toPivot = Scale(frame.Size(), pivot);
    // Chosen so that the pivot lands on the same point of the parent whatever the scale and
    // rotation.
    move.origin = frame.min + toPivot - move.Turn(toPivot);
    return move;
}

Affine2 RectTransform::ToCanvas() const {
    const Canvas* canvas = parts().canvas;
    if (canvas && canvas->IsRoot()) {
        if (canvas->inWorld) return {.origin = Frame().min};
        return {{canvas->ScaleFactor(), 0}, {0, canvas->ScaleFactor()}};
    }
    return Parent() ? Parent()->ToCanvas() * ToParent(Frame()) : ToParent(Frame());
}

void RectTransform::SetScreenPosition(Vector2 pixel) {
    const Affine2 outer = Parent() ? Parent()->ToCanvas() : Affine2{};
    // A parent scaled to nothing has no inverse, so the position is left as it was.
    if (outer.Determinant() == 0) return;
    const Rect frame = Frame();
    // Works in the parent's units. Adding the difference suits anchored and placed rectangles
    // alike, as FrameIn adds anchoredPosition to both.
    anchoredPosition += outer.Unapply(pixel) - (frame.min + Scale(frame.Size(), pivot));
}

Vector2 RectTransform::ScreenToLocal(Vector2 pixel) const {
    const Canvas* root = RootCanvas();
    // Where the root canvas finds no point for the pixel, its origin is used.
    return ToCanvas().Unapply(root ? root->FromScreen(pixel).value_or(Vector2{}) : pixel);
}

Vector2 RectTransform::LocalToScreen(Vector2 point) const {
    const Canvas* root = RootCanvas();
    return root ? root->ToScreen(ToCanvas().Apply(point)) : ToCanvas().Apply(point);
}

}  // namespace qs

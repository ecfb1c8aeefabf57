#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiGeometry.h"

namespace qs {

class Canvas;
class CanvasGroup;
class LayoutElement;
class UiElement;
class Widget;

/// The rectangle of a UI object inside its parent's, in canvas units. Scale and rotation come from the scene
/// object and act around the pivot; the object's position is not used.
///
/// Under a layout the anchors do not count: `sizeDelta` is the size asked for, and `anchoredPosition` moves
/// it off the place it was given. A child that is stretched both ways is left out of its parent's layout.
class RectTransform final : public Component {
public:
    /// The object's own, added when it has none.
    static RectTransform& Of(SceneObject& object);

    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    Vector2 pivot{0.5F, 0.5F};
    Vector2 anchoredPosition;
    /// Added to the span of the anchors. A side that is 0 and not stretched takes the size of its content.
    Vector2 sizeDelta;
    bool clipsChildren = false;

    /// Covers the parent.
    void Stretch(Insets insets = {});

    /// Places the corners, measured from their anchors.
    void SetOffsets(Vector2 min, Vector2 max);

    /// Sizes that come from a layout or from content are those of the last frame, or of RebuildLayout.
    Vector2 Size() const { return Frame().Size(); }

    /// Lays this out now, with its children and the layouts around it. Whatever is on show is also laid out
    /// every frame, so call this only to read a size at once.
    void RebuildLayout();

    // In pixels; for screen canvases.

    Vector2 ScreenPosition() const { return ToCanvas().Apply(Scale(Size(), pivot)); }  ///< Of the pivot.
    void SetScreenPosition(Vector2 pixel);
    Rect ScreenRect() const { return ToCanvas().Around({{}, Size()}); }

    /// Where a pixel lies, measured from this rectangle's bottom left in its own units. On any canvas.
    Vector2 ScreenToLocal(Vector2 pixel) const;
    Vector2 LocalToScreen(Vector2 point) const;

    RectTransform* Parent() const;
    Canvas* RootCanvas() const;

    // For layouts.

    Extent MeasureWidth();
    Extent MeasureHeight(float width);
    float Flex();

    /// The children that a layout on this object has to place.
    std::vector<RectTransform*> LaidOutChildren() const;
    void Place(Rect frame) { placed_ = frame; }

private:
    friend class UiSystem;

    /// The object's UI components, kept so that no frame has to search for them.
    struct Parts {
        std::vector<UiElement*> elements;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        LayoutElement* layoutElement = nullptr;
        Widget* widget = nullptr;
        std::size_t componentCount = 0;
        Ref<Component> lastComponent;
    };

    struct Measurements {
        unsigned widthPass = 0;
        unsigned heightPass = 0;
        float forWidth = 0;
        Extent width;
        Extent height;
    };

    static void ForgetMeasurements();

    const Parts& parts() const;
    bool IsSwitchedOff() const;
    bool HasLayout() const;
    bool JoinsLayout() const;
    void FitToContent(Vector2 parentSize);
    void ArrangeChildren(Vector2 size);
    void ArrangeSubtree(Vector2 size);
    Rect Frame() const;
    Rect FrameIn(Vector2 parentSize) const;
    Affine2 ToParent(Rect frame, float extraScale = 1) const;

    /// To pixels on a screen canvas, and to the plane of a world canvas.
    Affine2 ToCanvas() const;

    mutable Parts parts_;
    Measurements measured_;
    std::optional<Rect> placed_;
    Vector2 fitted_;
};

}  // namespace qs

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace qs {

class UiPainter;

/// A component that gives its object's rectangle a look, a size or an arrangement. Only the elements that are
/// on show are asked anything, so a hidden screen costs nothing.
class UiElement : public Component {
public:
    RectTransform& rect() const { return RectTransform::Of(object()); }

    virtual Extent MeasureWidth() { return {}; }
    virtual Extent MeasureHeight(float /*width*/) { return {}; }

    /// Places the children, for an element that does.
    virtual void Arrange(Vector2 /*size*/) {}
    virtual bool ArrangesChildren() const { return false; }

    /// Once a frame while on show, in unscaled seconds.
    virtual void Advance(float /*seconds*/) {}

    /// The rectangle runs from (0, 0) to `size`.
    virtual void Draw(UiPainter& /*painter*/, Vector2 /*size*/) {}

    virtual bool CatchesPointer() const { return false; }

    /// What a person reads here, without markup.
    virtual std::string ShownText() const { return {}; }
};

}  // namespace qs

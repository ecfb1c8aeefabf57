#pragma once

#include "engine/core/Colour.h"
#include "foundation/util/ObjectPool.h"

namespace qs {

class CanvasGroup;
class Image;
class Text;

/// A pooled label that rises from a point of the world and fades.
class UIValueUpdated : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> text;
    Ref<Image> bgImage;
    Colour positiveColour;

    /// It goes back to its pool after `time` seconds.
    void SetValue(const std::string& valueText, float time, Vector3 worldPosition);
};

class POOL_UIValueUpdated : public ObjectPool<UIValueUpdated> {};

}  // namespace qs

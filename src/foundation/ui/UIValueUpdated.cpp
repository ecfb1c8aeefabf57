/*
 * Fills a pooled label and hands it to the pop-up tween, whose completion gives it back to the
 * pool.
 */
#include "foundation/ui/UIValueUpdated.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UITween.h"

namespace qs {

void UIValueUpdated::SetValue(const std::string& valueText, float time, Vector3 worldPosition) {
    bgImage->SetEnabled(true);
    bgImage->colour = positiveColour;
    text->text = valueText;
    // Captures a bare `this`, so it is passed below with `*this` as its owner and ends with the
    // label.
    const auto giveBack = [this] { POOL_UIValueUpdated::Instance->ReturnToObjectPool(*this); };
    UITween::TranslateWorldToScreenPosition(object().FindInParents<Canvas>(), canvasGroup,
                                            &RectTransform::Of(object()), time, worldPosition,
                                            {*this, giveBack});
}

}  // namespace qs

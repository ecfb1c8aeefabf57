#pragma once

#include "engine/core/Component.h"
#include "player/wardrobe/WardrobeItem.h"

namespace qs {

class UICustomisationTab;

/// One row of the customisation tab: two steppers, or swatches, which are its object's children in the order
/// of the wardrobe's colours.
class UICustomisationOption : public Component {
public:
    Ref<UICustomisationTab> tab;
    CustomisationOption option = CustomisationOption::Hair;
    Ref<SceneObject> selectedColourTransform;  ///< The marker of the chosen swatch.

    void NextOption();
    void PrevOption();
    /// With `skipSet`, only the marker moves.
    void SetColour(int index, bool skipSet = false);
};

}  // namespace qs

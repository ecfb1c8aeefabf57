#pragma once

#include "engine/ui/RectTransform.h"

namespace qs {

/// Lays the journal's two pages side by side, or one above the other.
class UIJournal_OrientationHandler : public Component {
public:
    Ref<RectTransform> Container;
    Ref<RectTransform> TopBars;  ///< This and the next each carry a grid.
    Ref<RectTransform> MainPanels;
    Ref<RectTransform> PassportCornerButtonL;  ///< Each carries a UISetRect.
    Ref<RectTransform> PassportCornerButtonR;
    Ref<RectTransform> PassportA;
    Ref<RectTransform> PassportB;

    void SetPresetOrientationPortrait();
    void SetPresetOrientationLandscape();

private:
    struct Preset;
    void Apply(const Preset& preset);
};

}  // namespace qs

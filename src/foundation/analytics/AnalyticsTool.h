#pragma once

#include "engine/core/Component.h"
#include "foundation/analytics/AnalyticInfo.h"

namespace qs {

/// Counts the uses of one of the action bar's tools. The camera and the emotes are heard through the bar's
/// events; any other tool's button calls UseTool.
class AnalyticsTool : public Component {
public:
    AnalyticToolType toolType = AnalyticToolType::Customisation;

    void UseTool();

private:
    void OnEnable() override;
    void UseCamera() { CountOpening(); }
    void UseEmote() { CountOpening(); }
    void CountOpening();

    bool uiEnabled = false;  ///< Its panel is open, as far as the presses so far tell.
};

}  // namespace qs

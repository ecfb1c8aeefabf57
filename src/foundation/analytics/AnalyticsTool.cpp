/*
 * Turns the presses of one action bar tool into use counts, following whether its panel is open.
 */
#include "foundation/analytics/AnalyticsTool.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "player/actions/UICharacterActions.h"

namespace qs {

void AnalyticsTool::OnEnable() {
    if (toolType == AnalyticToolType::Camera)
        Listen(UICharacterActions::OnCameraActivated, &AnalyticsTool::UseCamera);
    if (toolType == AnalyticToolType::Emotes)
        Listen(UICharacterActions::OnEmoteActivated, &AnalyticsTool::UseEmote);
}

void AnalyticsTool::UseTool() {
    // These two count openings only; for any other tool every press is a use.
    if (toolType == AnalyticToolType::Map || toolType == AnalyticToolType::Events) return CountOpening();
    uiEnabled = !uiEnabled;
    AnalyticsManager::Instance()->UseTool(toolType);
}

void AnalyticsTool::CountOpening() {
    uiEnabled = !uiEnabled;
    // Closing is not a use: three presses count as two.
    if (uiEnabled) AnalyticsManager::Instance()->UseTool(toolType);
}

}  // namespace qs

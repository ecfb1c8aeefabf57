#pragma once

#include "engine/core/Component.h"

namespace qs {

class CanvasGroup;
class VideoPlayer;

/// On a kiosk, covers the screen with the promotional video while nobody touches it.
class UIPromotionalVideo : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<VideoPlayer> videoPlayer;
    float idleTime = 30;  ///< Seconds; 0 or less for never.

    void SetVideoVisible(bool visible);

private:
    void OnEnable() override;
    void OnStart() override;
    void TitleSettingsUpdated();
    Routine CheckInput();

    bool idling = false;
    RoutineHandle fade;
};

}  // namespace qs

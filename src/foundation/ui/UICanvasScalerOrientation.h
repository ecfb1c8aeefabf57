#pragma once

#include "engine/core/Component.h"
#include "engine/device/Screen.h"

namespace qs {

class CanvasScaler;

constexpr bool IsPortrait(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

/// Watches the screen's orientation, switches the main canvas's reference resolution, and announces it.
class UICanvasScalerOrientation : public Component {
public:
    static constexpr Vector2 portraitReferenceResolution{1280, 720};
    static constexpr Vector2 landscapeReferenceResolution{1280, 540};

    static inline StaticEvent<ScreenOrientation> OnScreenOrientationChanged;
    static inline PeerLocal<Ref<UICanvasScalerOrientation>> Instance;

    static ScreenOrientation orientation() { return Screen::Orientation(); }

    bool instance = false;           ///< It may become the one that watches; any other stays passive.
    Ref<CanvasScaler> canvasScaler;  ///< Its own object's, unless set.

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CheckForChanges();
    void Apply();

    ScreenOrientation curOri = ScreenOrientation::None;
};

}  // namespace qs

#pragma once

#include "engine/core/Component.h"

namespace qs {

/// The controls over a video that fills the screen.
class UIViewVideo : public Component {
public:
    static inline StaticEvent<> OnVideoOpen;
    static inline StaticEvent<> OnVideoClose;

    Event<> onInteractActive;
    Event<> onInteractInactive;

    void ExitViewingVideo();

private:
    void OnEnable() override;
    void ViewingVideo();

    bool open = false;
};

/// Lets a part of the HUD get out of the way of such a video.
class UIDeactivateForVideoMode : public Component {
public:
    Event<> videoModeActive;
    Event<> videoModeInactive;

private:
    void OnEnable() override {
        Listen(UIViewVideo::OnVideoOpen, &UIDeactivateForVideoMode::VideoModeActive);
        Listen(UIViewVideo::OnVideoClose, &UIDeactivateForVideoMode::VideoModeInactive);
    }
    void VideoModeActive() { videoModeActive.Raise(); }
    void VideoModeInactive() { videoModeInactive.Raise(); }
};

}  // namespace qs

#pragma once

#include "screens/photo/UIPhotoMode.h"

namespace qs {

/// Passes the start and the end of photo mode on to the scene. It must not be on what they switch off.
class UIDeactivateForPhotoMode : public Component {
public:
    Event<> photoModeActive;
    Event<> photoModeInactive;

    void PhotoModeActive() { photoModeActive.Raise(); }
    void PhotoModeInactive() { photoModeInactive.Raise(); }

private:
    void OnEnable() override {
        Listen(UIPhotoMode::OnPhotoModeActive, &UIDeactivateForPhotoMode::PhotoModeActive);
        Listen(UIPhotoMode::OnPhotoModeInactive, &UIDeactivateForPhotoMode::PhotoModeInactive);
    }
};

}  // namespace qs

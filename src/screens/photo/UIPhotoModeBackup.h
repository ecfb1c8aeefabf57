#pragma once

#include "screens/photo/PhotoModeBase.h"

namespace qs {

/// The simpler photo mode: selfies only, a longer countdown, and a form on the website in place of the
/// bucket.
class UIPhotoModeBackup : public PhotoModeBase {
public:
    using PhotoModeEvents = StaticEvent<>;
    static inline PhotoModeEvents OnPhotoModeActive;
    static inline PhotoModeEvents OnPhotoModeInactive;

    Ref<SceneObject> captureResultPopupMenu;  ///< Its animator takes the triggers "Show" and "Hide".

    void ClosePhotoCaptureResult() override;
    void SharePhoto() override;

    /// Into the program's own data folder.
    void SavePhotoToGallery();

private:
    void ModeChanged() override { (active ? OnPhotoModeActive : OnPhotoModeInactive).Raise(); }
    Routine UploadPNG() override;
};

}  // namespace qs

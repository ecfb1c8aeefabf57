#pragma once

#include "screens/photo/PhotoModeBase.h"

namespace qs {

class Canvas;
class CanvasGroup;

/// Photo mode: a selfie or a free shot, which goes to the photo bucket and can be shared or saved.
class UIPhotoMode : public PhotoModeBase {
public:
    using PhotoModeEvents = StaticEvent<>;
    static inline PhotoModeEvents OnPhotoModeActive;
    static inline PhotoModeEvents OnPhotoModeInactive;

    Ref<Canvas> captureResultCanvas;
    Ref<CanvasGroup> imageSavedScreen;
    Ref<Text> saveResultText;

    void ToggleCamOrientation();
    void TakeSnapShot() override;
    void ClosePhotoCaptureResult() override;
    void SharePhoto() override;
    void SaveToGallery();

private:
    void OnEnable() override;
    void ModeChanging() override;
    void ModeChanged() override;
    void TakingPhoto(Player& photographer) override;
    Routine UploadPNG() override;
    void ShowPhotoCaptureResult();
    Routine DeleteSharedFile(std::string name);
    void SaveImageCallback(const std::string& error) { Run(ShowSaveResult(error.empty())); }
    Routine ShowSaveResult(bool saved);

    bool savingInProgress = false;
    bool focusStatus = true;
};

}  // namespace qs

/*
 * Runs photo mode from countdown to result panel. UploadPNG captures the picture, starts the
 * upload and opens the panel without waiting for the upload's outcome. Sharing and saving then
 * work on the same photoBytes and currentPhotoFilename, which stay as they are until the next
 * photo replaces them. Closing the panel drops only tex.
 */
#include "screens/photo/UIPhotoMode.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Gallery.h"
#include "engine/device/Screen.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/S3Uploader.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITween.h"

namespace qs {
namespace {

constexpr const char* albumFolder = "album/";

}  // namespace

void UIPhotoMode::OnEnable() {
    PhotoModeBase::OnEnable();
    Listen(Application::OnFocusChanged, [this](bool focused) {
        // DeleteSharedFile polls this flag to learn when the player is back from the share sheet.
        focusStatus = focused;
        Log::Info("Focus state is {0}", focused ? "True" : "False");
    });
    captureResultCanvas->SetEnabled(false);
    camSelfie = true;
}

void UIPhotoMode::ModeChanging() {
    TitleSettingsUpdated();
    UIManager::InUI(active);
}

void UIPhotoMode::ModeChanged() { (active ? OnPhotoModeActive : OnPhotoModeInactive).Raise(); }

void UIPhotoMode::ToggleCamOrientation() {
    camSelfie = !camSelfie;
    targetCameraRotation = Quaternion::Yaw(camSelfie ? 0 : 180);
}

// Taking a photo

void UIPhotoMode::TakeSnapShot() {
    Log::Info("Take Snap shot");
    if (!takingPhoto) Log::Info("Tell player to take the photo");
    PhotoModeBase::TakeSnapShot();
}

void UIPhotoMode::TakingPhoto(Player& photographer) {
    Log::Info("Take Photo");
    PhotoModeBase::TakingPhoto(photographer);
}

Routine UIPhotoMode::UploadPNG() {
    co_await CountDown(2);
    onTakePhotoBegin.Raise();
    const bool cursorWasVisible = Screen::IsCursorVisible();
    Screen::SetCursorVisible(false);
    // The capture waits for the end of the frame, so that what the listeners of onTakePhotoBegin
    // changed and the hidden cursor already count in the picture.
    co_await EndOfFrame();

    Log::Info("Do the thing");
    Capture();
    Screen::SetCursorVisible(cursorWasVisible);
    onTakePhotoEnd.Raise();

    currentPhotoFilename = albumFolder + NewFileName();
    takingPhoto = false;
    // The name is captured by value: takingPhoto is already false here, so another photo may
    // overwrite currentPhotoFilename before this upload reports back.
    const auto uploaded = [this, name = currentPhotoFilename](bool done) { ShowUploadOutcome(name, done); };
    S3Uploader::UploadFileToAWS3(currentPhotoFilename, photoBytes, {*this, uploaded});
    ShowPhotoCaptureResult();
}

void UIPhotoMode::ShowPhotoCaptureResult() {
    captureResultRawImage->sprite = tex;
    Log::Info("SHOWPHOTOCAPTURERESULT SCALED");
    captureResultCanvas->SetEnabled(true);
}

void UIPhotoMode::ClosePhotoCaptureResult() {
    captureResultCanvas->SetEnabled(false);
    captureResultRawImage->sprite = tex = nullptr;
}

// Sharing and saving

void UIPhotoMode::SharePhoto() {
    if (photoBytes.empty()) return;
    // The bucket's folder is no part of the local name: "album/a.jpg" is written and shared as
    // "a.jpg".
    const std::string name = ReplaceAll(currentPhotoFilename, albumFolder, "");
    Storage::Get().SaveFile(name, photoBytes);
    ShareSheet::Get().Share({.fileName = name, .message = ShareMessage()});
    Run(DeleteSharedFile(name));
}

Routine UIPhotoMode::DeleteSharedFile(std::string name) {
    // Focus alone is not enough, since focusStatus may still be true just after Share. The pause
    // gives the sheet time to take the focus; the file then stays until the focus returns.
    co_await Seconds(2);
    co_await Until([this] { return focusStatus; });
    Storage::Get().DeleteFile(name);
}

void UIPhotoMode::SaveToGallery() {
    // After ClosePhotoCaptureResult there is no tex, so nothing is saved. The flag holds while the
    // message about an earlier save is showing.
    if (savingInProgress || !tex) return;
    Log::Info("Saving to Gallery");
    Gallery::Get().Save(currentPhotoFilename, photoBytes, {*this, &UIPhotoMode::SaveImageCallback});
}

Routine UIPhotoMode::ShowSaveResult(bool saved) {
    savingInProgress = true;
    UITween::FadeInActiveCanvas(imageSavedScreen, 0.3F);
    saveResultText->text = saved ? "IMAGE SAVE SUCCESSFUL" : "IMAGE SAVE FAILED";
    co_await Seconds(3);
    UITween::FadeOutActiveCanvas(imageSavedScreen, 0.3F);
    savingInProgress = false;
}

}  // namespace qs

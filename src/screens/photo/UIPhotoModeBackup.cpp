/*
 * Takes a photo, posts it to the website as a form and shows the result menu once the answer is
 * in. A failed upload still leads to the menu, because the picture in tex and photoBytes can be
 * shared or saved all the same. The base class's fields carry the photo from UploadPNG to the
 * other methods.
 */
#include "screens/photo/UIPhotoModeBackup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/Storage.h"
#include "engine/ui/Image.h"
#include "engine/web/Web.h"
#include "foundation/account/BackendClient.h"

namespace qs {

Routine UIPhotoModeBackup::UploadPNG() {
    co_await CountDown(3);
    onTakePhotoBegin.Raise();
    co_await EndOfFrame();
    Capture();
    onTakePhotoEnd.Raise();

    const std::string name = NewFileName();
    const std::vector<FormField> form{{"frameCount", std::to_string(Time::FrameCount())},
                                      {"theFile", photoBytes, name, "image/jpg"}};
    HttpRequest post = FormPost(SiteUrl("/games/qssnapshots/qssnapsup.php"), form);
    // The album is public, so the site takes photos only from a player who is logged in.
    post.headers.emplace_back("Authorization", "Bearer " + Service<BackendClient>().SessionToken());
    const HttpResponse answer = co_await Fetch(std::move(post));
    if (answer.Succeeded()) {
        Log::Info("Finished Uploading Screenshot. Bytes: {0}", photoBytes.size());
    } else {
        Log::Warning("{}", answer.ErrorText());
    }

    // Cleared only after the answer, so the whole upload counts as part of taking the photo. The
    // name is set here too, and until the first answer SavePhotoToGallery finds it empty and does
    // nothing.
    takingPhoto = false;
    currentPhotoFilename = name;
    ShowUploadOutcome(name, answer.Succeeded());
    captureResultRawImage->sprite = tex;
    captureResultPopupMenu->Get<Animator>().SetTrigger("Show");
}

void UIPhotoModeBackup::ClosePhotoCaptureResult() {
    // A set tex stands for an open menu, so a second close does not send "Hide" again.
    if (!tex) return;
    captureResultPopupMenu->Get<Animator>().SetTrigger("Hide");
    tex = nullptr;
}

void UIPhotoModeBackup::SharePhoto() {
    if (!tex) return;
    ShareSheet::Get().Share(
        {.fileName = currentPhotoFilename, .message = ShareMessage(), .jpeg = photoBytes});
}

void UIPhotoModeBackup::SavePhotoToGallery() {
    if (!currentPhotoFilename.empty()) Storage::Get().SaveFile(currentPhotoFilename, photoBytes);
}

}  // namespace qs

/*
 * Supplies the picture side of photo mode: the event branding, the countdown, the captured image
 * with its file name, and the posts to social networks. The branding and the share message follow
 * the title settings, while the addresses for sharing come from the application's settings.
 * Capture leaves the image in `tex` and `photoBytes`, and the media post sends those bytes, so it
 * has to come after a capture.
 */
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/device/Browser.h"
#include "engine/render/Gpu.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/web/Url.h"
#include "engine/web/Web.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "screens/photo/PhotoModeBase.h"

namespace qs {

void PhotoModeBase::TitleSettingsUpdated() {
    // A copy, so that everything below comes from the same settings, whatever the raised events
    // lead to.
    const EventDetails event = AccountManager::titleSettings()->eventDetails;
    const bool branded = event.eventReady && event.eventSelfieBranding;
    OnSetBrandingEnabled.Raise(branded);
    OnSetBrandingColour.Raise(event.eventSelfieBrandingColour);
    // The caption's parent is hidden when the text is empty, even if the rest of the branding is
    // on.
    brandingHastag->object().Parent()->SetActive(branded && !event.eventSelfieCaption.empty());
    brandingHastag->text = event.eventSelfieCaption;
}

// Taking it

void PhotoModeBase::ShowCounting(bool counting) {
    cameraIcon->SetEnabled(!counting);
    cameraCountdownText->object().SetActive(counting);
    cameraSnapImage->colour = counting ? cameraCountingColour : cameraNotCountingColour;
}

Routine PhotoModeBase::CountDown(float time) {
    ShowCounting(true);
    // The time is reduced before it is shown, so a start of 4 shows 3, 2, 1 and lasts about three
    // seconds. A start of 1 or less skips the loop.
    while (time > 1) {
        time -= Time::Delta();
        // A long frame can carry the time below zero; the limit keeps a negative number off the
        // screen.
        cameraCountdownText->text = std::to_string(std::max(int(time), 0));
        co_await NextFrame();
    }
    ShowCounting(false);
}

void PhotoModeBase::Capture() {
    tex = std::make_shared<Texture>(CaptureScreen());
    photoBytes = tex->Pixels().EncodeJpeg();
    // The notice may still stand from the previous photo; this one has no answer yet.
    notSavedNotice->SetActive(false);
}

void PhotoModeBase::ShowUploadOutcome(const std::string& fileName, bool uploaded) {
    // A later photo has its own answer coming.
    if (fileName == currentPhotoFilename) notSavedNotice->SetActive(!uploaded);
}

std::string PhotoModeBase::NewFileName() {
    // Spaces are dropped from the product name, so "My App" would begin the file name as "MyApp",
    // followed by the local date and time to the second.
    return ReplaceAll(Application::productName, " ", "") + DateTime::LocalNow().ToText("_%Y%m%d_%H%M%S.jpg");
}

// Sharing it

std::string PhotoModeBase::ShareMessage() {
    // Holding the settings in a local keeps both reads on the same object.
    const Shared<TitleSettings> title = AccountManager::titleSettings();
    return title->eventDetails.eventReady ? title->eventDetails.eventSelfieShareMessage
                                          : title->sharingMessage;
}

Routine PhotoModeBase::PostToMediaEndpoint() {
    const std::string url = Service<Settings>().Text("sharing.media_host") + "/1.1/media/upload.json?media=";
    const FormField image{"image", photoBytes, "image.dat", "application/octet-stream"};
    const HttpResponse answer = co_await Fetch(FormPost(url, {image}));
    // The outcome goes to the log alone; the player is shown nothing here.
    Log::Info("{}", answer.Succeeded() ? "Shared To Twitter" : answer.ErrorText());
}

void PhotoModeBase::ShareToFacebook(const std::string& linkParameter, const std::string& nameParameter,
                                    const std::string& captionParameter,
                                    const std::string& redirectParameter) {
    // The caller's texts are escaped below, so an '&' in a caption cannot start a new parameter.
    // Empty ones, as the share button passes, still appear with no value. The host and the app id
    // are inserted unescaped and must already suit a URL.
    const Settings& settings = Service<Settings>();
    const std::string FACEBOOK_URL = settings.Text("sharing.feed_host") + "/dialog/feed";
    const std::string& FACEBOOK_APP_ID = settings.Text("sharing.feed_app_id");

    // Not through OpenLink: sharing a photo is allowed on a kiosk.
    Browser::Get().Open(FACEBOOK_URL + "?app_id=" + FACEBOOK_APP_ID + "&link=" + UrlEscape(linkParameter) +
                        "&name=" + UrlEscape(nameParameter) + "&caption=" + UrlEscape(captionParameter) +
                        "&description=" + UrlEscape(settings.Text("sharing.feed_description")) +
                        "&picture=" + UrlEscape(SiteUrl(settings.Text("sharing.feed_picture"))) +
                        "&redirect_uri=" + UrlEscape(redirectParameter));
}

}  // namespace qs

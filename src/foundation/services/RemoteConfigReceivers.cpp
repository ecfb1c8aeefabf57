/*
 * Passes announced config values on to the scene. RemoteConfigSetting listens to both static
 * events and acts on the key that equals its own: a bool raises one of two events, and a text goes
 * to its receiver. The receivers write that text to a label, an image, a list of coordinates or a
 * video player. The video screen works in two steps: ReceiveValue loads the new address, and
 * SetStreamTime later either joins that stream or goes back to the address before it.
 */
#include "foundation/services/RemoteConfigReceivers.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/account/BackendClient.h"
#include "foundation/services/RemoteConfigData.h"
#include "player/avatar/Player.h"

namespace qs {

void RemoteConfigSetting::Setup(std::string key, Event<> whenTrue, Event<> whenFalse) {
    boolKey = std::move(key);
    settingTrue = std::move(whenTrue);
    settingFalse = std::move(whenFalse);
}

void RemoteConfigSetting::OnEnable() {
    Listen(RemoteConfigData::OnBoolUpdated, [this](const std::string& key, bool value) {
        if (key == boolKey) (value ? settingTrue : settingFalse).Raise();
    });
    Listen(RemoteConfigData::OnStringUpdated, [this](const std::string& key, const std::string& value) {
        if (key == boolKey && remoteReceiver) remoteReceiver->ReceiveValue(value);
    });
}

void RemoteConfigSetText::ReceiveValue(const std::string& value) { text->text = value; }

void RemoteConfigSetImageColour::ReceiveValue(const std::string& value) {
    image->colour = Colour::Parse(value).value_or(Colour::clear);
}

void RemoteConfigSetSpawnPosition::ReceiveValue(const std::string& value) { coordinates = Split(value, ','); }

void RemoteUpdateVideoURL::OnEnable() {
    Listen(Player::OnStreamTimeChanged, &RemoteUpdateVideoURL::SetStreamTime);
}

void RemoteUpdateVideoURL::OnStart() { videoPlayer->Play(); }

void RemoteUpdateVideoURL::ReceiveValue(const std::string& url) {
    // Read before SetUrl replaces it, so that SetStreamTime can return to this film if the stream
    // has not begun.
    lastURL = videoPlayer->CurrentUrl();
    videoPlayer->SetUrl(SiteUrl(url));
}

void RemoteUpdateVideoURL::StreamOnline() {
    // The result is not used here; playback starts in SetStreamTime, which listens to the player's
    // event.
    if (Player::localPlayer) Player::localPlayer->GetStreamTime();
}

void RemoteUpdateVideoURL::StreamOffline() {
    Run(After(0.5F, [this] {
        videoPlayer->loop = true;
        videoPlayer->Play();
        videoPlayer->Seek(0);
    }));
}

void RemoteUpdateVideoURL::SetStreamTime(float time) {
    if (time < 0) {
        Log::Info("Not setting stream. Still waiting.");
        if (!lastURL.empty()) videoPlayer->SetUrl(lastURL);
        return;
    }
    videoPlayer->loop = false;
    videoPlayer->Play();
    // A time of 90 joins the stream a minute and a half in, so a late viewer sees what the others
    // see.
    videoPlayer->Seek(time);
    Log::Info("New stream loaded. Time: {0}", time);
}

}  // namespace qs

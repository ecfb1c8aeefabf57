/*
 * Counts down while there is no input and shows a looping check's result as a video over the
 * screen. `TitleSettingsUpdated` restarts everything with fresh settings, `CheckInput` runs the
 * countdown each frame, and `SetVideoVisible` handles playback, fades and cursor. `idling` records
 * whether the video is up.
 */
#include "world/media/UIPromotionalVideo.h"

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/ui/UITween.h"
#include "player/avatar/Player.h"
#include "player/touch/VirtualMouseInput.h"

namespace qs {
namespace {

constexpr float fadeSeconds = 0.5F;

// The limit is on the squared length, so it means a length below 0.00001.
bool IsZero(Vector2 input) { return input.SqrLength() < 1e-10F; }

bool IsIdleFrame() {
    const VirtualMouseInput* virtualMouse = VirtualMouseInput::Instance.Get();
    // Without a virtual mouse the frame counts as active, so the video doesn't come up.
    return !Input::AnyThisFrame() && IsZero(Player::moveVector) && IsZero(Player::lookVector) &&
           virtualMouse && IsZero(virtualMouse->mouseDelta);
}

}  // namespace

void UIPromotionalVideo::OnEnable() {
    Listen(AccountManager::OnTitleSettingsUpdated, &UIPromotionalVideo::TitleSettingsUpdated);
}

void UIPromotionalVideo::OnStart() {
    if (!QSNetworkManager::kioskMode) return object().Destroy();
    TitleSettingsUpdated();
}

void UIPromotionalVideo::TitleSettingsUpdated() {
    // Ends the previous `CheckInput`, so that two countdowns never share `idling`.
    StopAllRoutines();
    if (std::exchange(idling, false)) SetVideoVisible(false);
    const Shared<TitleSettings> settings = AccountManager::titleSettings();
    videoPlayer->SetUrl(SiteUrl(settings->promotionalVideoURL));
    idleTime = settings->promotionalIdleTime;
    Run(CheckInput());
}

Routine UIPromotionalVideo::CheckInput() {
    // An idle time of 0 or less ends the routine at once.
    for (float currentIdleTime = idleTime; idleTime > 0; co_await NextFrame()) {
        if (!IsIdleFrame()) {
            currentIdleTime = idleTime;
            if (std::exchange(idling, false)) SetVideoVisible(false);
        } else if (Player::localPlayer && !idling) {
            // Without a local player the countdown pauses but keeps its value. With 30 seconds and
            // frames of 0.5, the video starts on the 60th idle frame.
            currentIdleTime -= Time::Delta();
            idling = currentIdleTime <= 0;
            if (idling) SetVideoVisible(true);
        }
    }
}

void UIPromotionalVideo::SetVideoVisible(bool visible) {
    const auto takeCursor = [](bool taken) {
        // The cursor is hidden only once the fade-in is complete, but comes back as soon as the
        // fade-out begins.
        Player::cursorVisibilityOverride = taken;
        Screen::SetCursorVisible(!taken);
    };
    fade.Stop();
    if (visible) {
        videoPlayer->Seek(0);
        videoPlayer->Play();
        fade = UITween::FadeInActiveCanvas(canvasGroup, fadeSeconds, 0,
                                           {*this, [takeCursor] { takeCursor(true); }});
    } else {
        takeCursor(false);
        // The video plays on beneath the fade and stops when it ends.
        fade = UITween::FadeOutActiveCanvas(canvasGroup, fadeSeconds, 0, {*videoPlayer, &VideoPlayer::Stop});
    }
}

}  // namespace qs

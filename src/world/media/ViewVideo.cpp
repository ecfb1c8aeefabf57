/*
 * Plays a live stream on a screen in the world and lets the local player watch it close up.
 * Outside events drive the playback: a stream's start sends out its address and runs a loading
 * routine, and its end stops the video and blacks the screen. Interacting sets the viewing flag
 * and starts two routines, one for camera and sound, one for exit button and cursor. Both loop
 * until a close clears the flag, then put sound, button and cursor back.
 */
#include "world/media/ViewVideo.h"

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "player/avatar/Player.h"
#include "world/events/EventManager.h"
#include "world/media/UIViewVideo.h"

namespace qs {

void ViewVideo::OnEnable() {
    Listen(UIViewVideo::OnVideoClose, &ViewVideo::OnVideoClose);
    Listen(AccountManager::OnTitleSettingsUpdated, &ViewVideo::TitleSettingsUpdated);
    Listen(EventManager::OnEventStarted, &ViewVideo::EventStarted);
    Listen(EventManager::OnEventEnded, &ViewVideo::EventEnded);
    Listen(EventManager::OnEventLiveStreamStarted, &ViewVideo::EventLiveStreamStarted);
    Listen(EventManager::OnEventLiveStreamEnded, &ViewVideo::EventLiveStreamEnded);
}

void ViewVideo::OnStart() {
    lastMousePosition = Player::mousePosition;
    // At its end the player keeps the last picture; an ended stream looks as none does.
    videoPlayer->OnEnded.Join(*this, &ViewVideo::EventLiveStreamEnded);
    EventLiveStreamEnded();
}

// FadeOutIcon compares the current position with the one kept here. Stored before that comparison
// in the same frame, it would make a moving mouse look still.
void ViewVideo::OnLateFrame() { lastMousePosition = Player::mousePosition; }

void ViewVideo::TitleSettingsUpdated() {
    OnStreamURLUpdated.Raise(SiteUrl(AccountManager::titleSettings()->eventDetails.eventliveStreamURL));
}

void ViewVideo::EventLiveStreamStarted(float currentTime) {
    // The address goes out first, and LoadingStream lets a frame pass before it prepares the
    // player, so listeners have time to act on it.
    TitleSettingsUpdated();
    loading.Stop();
    loading = Run(LoadingStream(currentTime));
}

void ViewVideo::EventLiveStreamEnded() {
    // A routine still waiting for the player to be prepared would otherwise start playback after
    // this stop.
    loading.Stop();
    videoPlayer->Stop();
    videoPlayer->ClearToBlack();
}

Routine ViewVideo::LoadingStream(float currentTime) {
    co_await NextFrame();
    videoPlayer->Prepare();
    Log::Info("Loading video at URL: {}", videoPlayer->CurrentUrl());
    co_await Until([this] { return videoPlayer->IsPrepared(); });
    Log::Info("Video perpared.");

    videoPlayer->loop = false;
    // For a video of length 600, a start at 590 seeks there and plays the last 10, while one at
    // 600 has nothing left and returns before Play.
    if (videoPlayer->Length() <= currentTime) {
        Log::Info("Live Stream is already over. {0}", currentTime);
        co_return;
    }
    videoPlayer->Seek(currentTime);
    videoPlayer->Play();
    Log::Info("New stream loaded. Time: {0}", currentTime);
}

void ViewVideo::OnInteract() {
    if (viewing) return;
    Player::localPlayer->ControllerDisabled(true, false);
    OnViewVideo.Raise();
    // Must be set before the two routines below run, as both leave their loops when it is false.
    viewing = true;
    cameraTransform->SetPosition(Player::camera->object().Position());
    cameraTransform->SetRotation(Player::camera->object().Rotation());

    gliding.Stop();
    gliding = Run(UpdateCamera());
    Run(FadeOutIcon());
}

// Wraps around: three poses give 0, 1, 2, 0. The size is the divisor, so posRots must not be
// empty.
void ViewVideo::ChangeViewingMode() { currentModeIndex = (currentModeIndex + 1) % int(posRots.size()); }

void ViewVideo::OnVideoClose() {
    if (Player::localPlayer) Player::localPlayer->ControllerDisabled(false, false);
    viewing = false;
    OnInteractInactive.Raise();
}

Routine ViewVideo::UpdateCamera() {
    for (; viewing; co_await NextFrame()) {
        const PosRot& pose = posRots.at(currentModeIndex);
        const float share = 5 * Time::Delta();
        cameraTransform->SetLocalPosition(Lerp(cameraTransform->LocalPosition(), pose.position, share));
        cameraTransform->SetLocalRotation(
            Lerp(cameraTransform->LocalRotation(), Quaternion::Euler(pose.rotation), share));
        videoAudioSource->spatialBlend = Lerp(videoAudioSource->spatialBlend, 0, share);
    }
    // Each step covers a share of what is left and may never quite reach 1, so the loop ends at
    // 0.999 and the exact value is set after it.
    for (; videoAudioSource->spatialBlend < 0.999F; co_await NextFrame()) {
        videoAudioSource->spatialBlend = Lerp(videoAudioSource->spatialBlend, 1, 10 * Time::Delta());
    }
    videoAudioSource->spatialBlend = 1;
}

Routine ViewVideo::FadeOutIcon() {
    for (; viewing; co_await NextFrame()) {
        // A tap counts, though a finger may come down just where the last one lifted.
        const bool isResting = lastMousePosition == Player::mousePosition.Get() && !Input::AnyThisFrame() &&
                               videoPlayer->IsPlaying();
        if (!isResting) {
            fadeCountdown = restBeforeFade;
            Screen::SetCursorVisible(true);
        }
        if (fadeCountdown > 0) {
            // For the whole countdown, or a single tap would leave the button too faint to find.
            exitButtonCG->alpha = Clamp01(exitButtonCG->alpha + 10 * Time::Delta());
            fadeCountdown -= Time::Delta();
        } else if (exitButtonCG->alpha > 0) {
            // A full button fades in 0.2 seconds at this rate. The cursor is hidden once, in the
            // frame where alpha reaches 0, because this branch is not entered again until the
            // button has been shown.
            exitButtonCG->alpha = Clamp01(exitButtonCG->alpha - 5 * Time::Delta());
            if (exitButtonCG->alpha <= 0) Screen::SetCursorVisible(false);
        }
    }
    fadeCountdown = restBeforeFade;
    exitButtonCG->alpha = 1;
    Screen::SetCursorVisible(true);
}

}  // namespace qs

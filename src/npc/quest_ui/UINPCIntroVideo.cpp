/*
 * Opens the video screen on the notice's event, follows playback in a routine and fades the exit
 * button while the pointer rests. These share videoActive: ShowVideo sets it, ExitVideo clears it,
 * and both the routine and the per-frame fade go by it.
 */
#include "npc/quest_ui/UINPCIntroVideo.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/account/BackendClient.h"
#include "npc/dialogue/UINotice.h"
#include "player/avatar/Player.h"

namespace qs {

void UINPCIntroVideo::OnCreate() { canvas = object().Get<Canvas>(); }

void UINPCIntroVideo::OnEnable() { Listen(UINotice::OnIntroVideoActivated, &UINPCIntroVideo::ShowVideo); }

void UINPCIntroVideo::ShowVideo(const std::string& videoURL) {
    Player::localPlayer->ControllerDisabled(true, false);
    canvas->SetEnabled(true);
    videoActive = true;
    videoPlayer->Stop();
    videoPlayer->ClearToBlack();
    videoPlayer->SetUrl(SiteUrl(videoURL));
    videoPlayer->Prepare();
    stateImage->sprite = playIcon;
    playPauseAnimator->SetTrigger("Started");
    tracking.Stop();
    tracking = Run(TrackVideoProgress());
}

Routine UINPCIntroVideo::TrackVideoProgress() {
    // Leaving early also ends the wait, but then nothing is raised. The listeners are cleared in
    // both cases.
    co_await Until([this] { return !videoActive || IsNearlyOver(); });
    if (videoActive) OnVideoCompleted.Raise();
    OnVideoCompleted.Clear();
}

void UINPCIntroVideo::ExitVideo() {
    if (videoPlayer->IsPlaying()) TogglePlay();
    videoPlayer->Stop();  // One that is still being prepared would start to play unseen.
    canvas->SetEnabled(false);
    if (Player::localPlayer) Player::localPlayer->ControllerDisabled(false, false);
    videoActive = false;
    // FadeOutIcon may have hidden the pointer, and it no longer runs once videoActive is false.
    Screen::SetCursorVisible(true);
}

void UINPCIntroVideo::OnFrame() {
    if (videoActive) FadeOutIcon();
}

void UINPCIntroVideo::FadeOutIcon() {
    const Vector2 pointer = Player::mousePosition;
    float& opacity = exitButtonCG->alpha;
    // Movement or a pause restarts the countdown. After 1.5 seconds at rest the button fades at 5
    // per second, from 1 to 0 in 0.2 seconds, and only then does the pointer go.
    if (std::exchange(lastMousePosition, pointer) != pointer || !videoPlayer->IsPlaying()) {
        fadeCountdown = restSeconds;
        Screen::SetCursorVisible(true);
        opacity = MoveTowards(opacity, 1, 10 * Time::Delta());
    } else if (fadeCountdown > 0) {
        fadeCountdown -= Time::Delta();
    } else if (opacity > 0) {
        opacity = MoveTowards(opacity, 0, 5 * Time::Delta());
    } else {
        Screen::SetCursorVisible(false);
    }
}

}  // namespace qs

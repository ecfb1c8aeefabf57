/*
 * Switches a video player between playing and paused, and tells when the clip is close to its end.
 */
#include "npc/quest_ui/VideoControls.h"

#include "engine/animation/Animator.h"
#include "engine/video/VideoPlayer.h"

namespace qs {

void VideoControls::PlayOrPause() {
    if (videoPlayer->IsPlaying()) {
        stateImage->sprite = pauseIcon;
        videoPlayer->Pause();
    } else {
        stateImage->sprite = playIcon;
        videoPlayer->Play();
    }
    playPauseAnimator->SetTrigger("StateChanged");
}

bool VideoControls::IsNearlyOver() const {
    // Without the first check, a player still reporting 0 for both times would pass, as 0 >= 0 -
    // 5.
    return videoPlayer->IsPrepared() &&
           videoPlayer->PlaybackTime() >= videoPlayer->Length() - watchCompleteGraceSeconds;
}

}  // namespace qs

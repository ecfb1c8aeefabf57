/*
 * Opens a card, plays one clip on it and reports back if the clip was watched. SetVideo readies
 * the player and starts both the fade-in and the TrackVideoProgress routine; Opened starts
 * playback when the fade is over. The clip's end or ExitVideo closes the card. videoActive ties
 * these together: while true it makes SetVideo refuse another clip and lets TogglePlay act, and
 * turning false it ends the routine.
 */
#include "npc/quest_ui/UIQuestModalSMVideo.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/services/SettingsObject.h"
#include "foundation/ui/PlatformSwitches.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITween.h"
#include "npc/quest_ui/UIQuestCard.h"
#include "player/avatar/Player.h"
#include "world/ambience/AudioManager.h"

namespace qs {

void UIQuestModalSMVideo::OnStart() {
    platformChecker = object().Get<UIPlatformActivate>();
    videoCamera->object().SetActive(false);
    blackBackground->SetEnabled(false);
}

// The main camera is looked up afresh at each opening and kept, so that closing switches the same
// one back on.
void UIQuestModalSMVideo::UseVideoCamera(bool use) {
    if (!platformChecker->IsMobilePlatform()) return;
    if (use) mainCamera = Player::camera.Get();
    if (mainCamera) mainCamera->SetEnabled(!use);
    videoCamera->object().SetActive(use);
    blackBackground->SetEnabled(use);
}

void UIQuestModalSMVideo::SetVideo(const std::string& title, QuestTask& questTask, const VideoClip& clip,
                                   Callback<> completeAction) {
    if (videoActive) return;  // A second click on the NPC, while the card was still fading in.
    UseVideoCamera(true);
    videoAudioSource->volume = Service<SettingsObject>().soundValue;

    videoActive = true;
    videoComplete = false;
    titleText->text = title;
    currentQuestTask = questTask;
    videoPlayer->Stop();
    videoPlayer->ClearToBlack();
    videoPlayer->SetClip(clip);
    stateImage->sprite = playIcon;
    timeFill->fillAmount = 0;

    UITween::FadeInActiveCanvas(canvasGroup, UIQuestCard::fadeSeconds, 0,
                                {*this, &UIQuestModalSMVideo::Opened});
    Run(TrackVideoProgress(std::move(completeAction)));
}

void UIQuestModalSMVideo::Opened() {
    UIManager::InUI(true);
    canvasGroup->interactable = canvasGroup->blocksPointer = true;
    videoPlayer->Pause();  // So that the toggle always starts it.
    TogglePlay();
    if (Player::localPlayer) Player::localPlayer->ActivateMouseForGamepad();
}

// Once videoComplete is set it stays set, so closing by hand after that still counts: with a grace
// of 5 seconds, a 60-second clip counts from second 55. An unwatched clip ends the routine without
// calling completeAction.
Routine UIQuestModalSMVideo::TrackVideoProgress(Callback<> completeAction) {
    videoPlayer->OnEnded.Join(*this, &UIQuestModalSMVideo::VideoCompleted);
    for (co_await NextFrame(); videoActive; co_await NextFrame()) {
        // A length of 0 would make the division meaningless.
        if (videoPlayer->Length() > 0)
            timeFill->fillAmount = float(videoPlayer->PlaybackTime() / videoPlayer->Length());
        videoComplete |= IsNearlyOver();
    }
    videoPlayer->OnEnded.Leave(*this);
    if (!videoComplete) co_return;

    co_await Seconds(0.5F);
    completeAction();
}

void UIQuestModalSMVideo::TogglePlay() {
    if (!videoActive) return;  // It is fading out, and nothing would bring the sound back.
    PlayOrPause();
    AudioManager::Instance()->MuteAllSound();
}

void UIQuestModalSMVideo::VideoCompleted() {
    videoComplete = true;
    ExitVideo();
}

void UIQuestModalSMVideo::ExitVideo() {
    if (!videoActive) return;
    UseVideoCamera(false);
    // The toggle works only while videoActive is true, and it mutes all sound even when it pauses.
    // So it comes before the flag is cleared, and the unmuting comes last.
    if (videoPlayer->IsPlaying()) TogglePlay();
    UITween::FadeOutActiveCanvas(canvasGroup, UIQuestCard::fadeSeconds, 0,
                                 {*this, &UIQuestModalSMVideo::Closed});
    videoActive = false;
    AudioManager::Instance()->UnMuteAllSound();
}

void UIQuestModalSMVideo::Closed() {
    canvasGroup->interactable = canvasGroup->blocksPointer = false;
    UIManager::InUI(false);
}

}  // namespace qs

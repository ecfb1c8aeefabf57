/*
 * Lays out two video players, the full-screen intro film of an NPC and the quest film in a card.
 * Both pass a pressable frame to AddPicture, which creates the player, its sound and the play
 * badge and stores them in the VideoControls part of the screen's component. Only after that call
 * may a builder use videoPlayer or its audioSource. Pressing the picture toggles play in both; the
 * quest card has a separate button for it and a time bar as well.
 */
#include "campus/Hud.h"
#include "campus/npc/NpcScreens.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/services/SettingsObject.h"
#include "foundation/ui/PlatformSwitches.h"
#include "npc/dialogue/UINotice.h"
#include "npc/quest_ui/UINPCIntroVideo.h"
#include "npc/quest_ui/UIQuestModalSMVideo.h"

namespace qs {

namespace {

constexpr float videoAspect = 16.0F / 9;

/// The badge swells and fades when the video starts, stops or goes on.
AnimatorControllerPtr FlashController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Idle");
    // Key times are fractions of the 0.8 seconds: the badge stays opaque until 0.4, which is 0.32
    // seconds in, and is gone at the end, while it grows from 0.8 to 1.25 of its size throughout.
    controller->State("Flash", AnimationClip::Once(0.8F)
                                   .Float("Opacity", {{0, 1}, {0.4F, 1}, {1, 0}})
                                   .Scale("", {{0, Vector3::one * 0.8F}, {1, Vector3::one * 1.25F}}));
    // Starting from any state lets a second press during a flash begin a new one, and the fade of
    // 0 makes it cut in at full strength instead of blending.
    controller->FromAny("Flash", {When::Trigger("StateChanged")}, {.fade = 0})
        .FromAny("Flash", {When::Trigger("Started")}, {.fade = 0});
    controller->Transition("Flash", "Idle");
    return controller;
}

/// Fills `frame` with the picture, and with the badge that shows whether it plays.
void AddPicture(Ui frame, VideoControls& controls) {
    static const AnimatorControllerPtr flash = FlashController();
    controls.videoPlayer = frame.Add<VideoPlayer>();
    // The sound source is reached through the player from here on: the intro sets its volume that
    // way, and the quest video takes its videoAudioSource from it.
    controls.videoPlayer->audioSource = frame.Add<AudioSource>();
    frame.Image(controls.videoPlayer->targetTexture).Fill();

    const auto badge = frame.Box(theme::glass, {72, 72}, theme::round).Anchor(Align::Centre).Hidden();
    controls.playIcon = Sprite::Icon("play_arrow");
    controls.pauseIcon = Sprite::Icon("pause");
    controls.stateImage = badge.Icon("play_arrow", 44, Colour::white);
    controls.playPauseAnimator = badge.Add<Animator>(flash);
    CanvasGroup& group = badge.Group();
    // The clip animates a plain number called Opacity; this binding carries it to the badge's
    // group, so that disc and icon fade as one.
    controls.playPauseAnimator->BindFloat("Opacity",
                                          {group, [&group](float opacity) { group.alpha = opacity; }});
}

}  // namespace

void BuildIntroVideo() {
    const auto screen =
        ScreenLayer("NPC intro video", theme::modalOrder).SwitchedOff().Background(Colour::black);
    auto& video = screen.Add<UINPCIntroVideo>();
    AddPicture(screen.Pressable("Play or pause").Fill().OnClick(video, &UINPCIntroVideo::TogglePlay), video);
    video.videoPlayer->playWhenPrepared = true;
    // The volume is read from the settings each time an intro is activated, so a change made since
    // the last film takes effect.
    UINotice::OnIntroVideoActivated.Join(
        video, [&video] { video.videoPlayer->audioSource->volume = Service<SettingsObject>().soundValue; });

    const auto exit = screen.IconButton("close", ButtonLook::Floating, 44)
                          .Named("Close video")
                          .Anchor(Align::TopRight, {theme::margin, theme::margin});
    video.exitButtonCG = exit.OnClick(video, &UINPCIntroVideo::ExitVideo).Group();
}

void BuildQuestVideo() {
    using Video = UIQuestModalSMVideo;
    const Ui screen = ScreenLayer("Quest video");
    // Created before the card, so that it is drawn behind it.
    const auto black = screen.Box(Colour::black).Fill();
    const auto modal = screen.Modal("Video card", 640).Hidden();
    modal.Add<UIPlatformActivate>().validPlatforms = {Platform::Android, Platform::IOS};
    auto& video = modal.Add<Video>();
    video.canvasGroup = modal.Group();
    video.blackBackground = black;

    // This camera draws no layer at all and only clears to black. The depth of -1 places it before
    // cameras of depth 0, which then draw over it.
    video.videoCamera = CreateObject("Video camera").Add<Camera>();
    video.videoCamera->cullingMask = 0;
    video.videoCamera->background = Colour::black;
    video.videoCamera->depth = -1;

    const Ui head = modal.Row();
    video.titleText = head.Text(theme::heading).Grow();
    head.IconButton("close").Named("Close video").OnClick(video, &Video::ExitVideo);
    AddPicture(modal.Pressable("Picture").Aspect(videoAspect).OnClick(video, &Video::TogglePlay), video);
    // Must follow AddPicture, which creates the player and its sound source.
    video.videoAudioSource = video.videoPlayer->audioSource;

    const Ui controls = modal.Row().Gap(theme::gapLarge);
    controls.IconButton("not_started", ButtonLook::Secondary, 32)
        .Named("Play or pause")
        .OnClick(video, &Video::TogglePlay);
    video.timeFill = controls.Bar().Grow();
}

}  // namespace qs

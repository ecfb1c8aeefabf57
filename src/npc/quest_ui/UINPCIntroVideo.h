#pragma once

#include "engine/core/Event.h"
#include "npc/quest_ui/VideoControls.h"

namespace qs {

class Canvas;
class CanvasGroup;

/// Plays an NPC's introduction over the whole screen. Its player must start by itself once it is prepared.
class UINPCIntroVideo : public Component, public VideoControls {
public:
    /// When the video has been watched. Listeners last for one video only.
    static inline StaticEvent<> OnVideoCompleted;

    Ref<CanvasGroup> exitButtonCG;

    void ShowVideo(const std::string& videoURL);
    void TogglePlay() { PlayOrPause(); }
    void ExitVideo();

private:
    static constexpr float restSeconds = 1.5F;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    Routine TrackVideoProgress();
    /// Hides the exit button and the pointer while the pointer rests on a playing video.
    void FadeOutIcon();

    Ref<Canvas> canvas;
    RoutineHandle tracking;
    float fadeCountdown = restSeconds;
    Vector2 lastMousePosition;
};

}  // namespace qs

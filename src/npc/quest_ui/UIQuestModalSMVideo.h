#pragma once

#include "engine/video/VideoClip.h"
#include "foundation/util/Singleton.h"
#include "npc/quest_ui/VideoControls.h"
#include "npc/quests/QuestTask.h"

namespace qs {

class AudioSource;
class Camera;
class CanvasGroup;
class Text;
class UIPlatformActivate;

/// Plays a quest's video on a card, with all other sound muted.
class UIQuestModalSMVideo : public Singleton<UIQuestModalSMVideo>, public VideoControls {
public:
    /// On a phone the world is not drawn behind the card: the second camera, which sees nothing, takes over.
    Ref<Camera> mainCamera;
    Ref<Camera> videoCamera;
    Ref<Image> blackBackground;
    Ref<CanvasGroup> canvasGroup;
    Ref<AudioSource> videoAudioSource;
    Ref<Image> timeFill;
    Ref<Text> titleText;
    Ref<QuestTask> currentQuestTask;

    /// The completion runs half a second after the card starts to close, and only if the video was watched.
    void SetVideo(const std::string& title, QuestTask& questTask, const VideoClip& clip,
                  Callback<> completeAction);
    void TogglePlay();
    void ExitVideo();

private:
    void OnStart() override;
    void Opened();
    void Closed();
    void VideoCompleted();
    void UseVideoCamera(bool use);
    Routine TrackVideoProgress(Callback<> completeAction);

    Ref<UIPlatformActivate> platformChecker;
    bool videoComplete = false;
};

}  // namespace qs

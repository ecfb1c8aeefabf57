/*
 * Declares the component for a video screen, with the scene references it needs, the events it
 * raises and the routines that run while a stream loads or is watched.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/profile/ProfileData.h"

namespace qs {

class AudioSource;
class CanvasGroup;
class VideoPlayer;

/// A screen that plays the event's live stream, and can be watched in full screen.
class ViewVideo : public Component {
public:
    /// Both are local to the viewing camera's parent.
    struct PosRot {
        Vector3 position;
        Vector3 rotation;
    };

    static inline StaticEvent<> OnViewVideo;

    Event<> OnInteractInactive;
    Ref<SceneObject> cameraTransform;
    Ref<CanvasGroup> exitButtonCG;
    Ref<VideoPlayer> videoPlayer;
    std::vector<PosRot> posRots;
    // Index into posRots, read anew in every frame of the glide, so a change takes effect while
    // the camera is still moving.
    int currentModeIndex = 0;
    // True from an interaction until the close; it also keeps a second interaction from starting
    // the view again.
    bool viewing = false;
    Ref<AudioSource> videoAudioSource;
    Event<const std::string&> OnStreamURLUpdated;
    Event<bool> OnEventLiveUpdated;

    void OnInteract();
    void ChangeViewingMode();

private:
    static constexpr float restBeforeFade = 1.5F;

    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void TitleSettingsUpdated();
    void EventStarted() { OnEventLiveUpdated.Raise(true); }
    void EventEnded() { OnEventLiveUpdated.Raise(false); }
    void EventLiveStreamStarted(float currentTime);
    void EventLiveStreamEnded();
    void OnVideoClose();
    Routine LoadingStream(float currentTime);
    Routine UpdateCamera();
    Routine FadeOutIcon();

    float fadeCountdown = restBeforeFade;
    Vector2 lastMousePosition;
    // Kept so that a new start or an end of the stream can cancel a load in progress.
    RoutineHandle loading;
    RoutineHandle gliding;
};

}  // namespace qs

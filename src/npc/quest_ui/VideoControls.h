#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace qs {

class Animator;
class VideoPlayer;

/// What the two video screens share: a player, and an icon that shows whether it plays.
struct VideoControls {
    Ref<VideoPlayer> videoPlayer;
    Sprite playIcon;
    Sprite pauseIcon;
    Ref<Image> stateImage;
    Ref<Animator> playPauseAnimator;
    float watchCompleteGraceSeconds = 5;  ///< A video counts as watched this long before its end.
    bool videoActive = false;

protected:
    void PlayOrPause();
    bool IsNearlyOver() const;
};

}  // namespace qs

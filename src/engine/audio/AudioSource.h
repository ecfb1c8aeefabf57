#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/core/Component.h"

namespace qs {

/// Plays a clip, or a video's sound, from its object. It is on no bus. Fields may change while it plays.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;  ///< Read by Play.
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  ///< 0 is plain stereo; 1 comes wholly from the object.
    float range = 40;        ///< Metres at which the positional share has faded out.

    /// From the clip's start.
    void Play();
    void Stop() { voice_.reset(); }

    /// Also while the listener is paused.
    bool IsPlaying() const { return voice_ && !voice_->HasEnded(); }

    Mix CurrentMix() const;

private:
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    std::unique_ptr<Voice> voice_;
};

}  // namespace qs

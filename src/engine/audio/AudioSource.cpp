/*
 * Plays one clip at a time through a voice it owns, and refreshes that voice's mix each late
 * frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"

namespace qs {

void AudioSource::Play() {
    Stop();
    if (clip && IsEnabled() && object().IsActiveInHierarchy())
        voice_ = SoundDevice::Get().Play(clip, loop, CurrentMix());
}

Mix AudioSource::CurrentMix() const {
    const Mix placed = AudioListener::Hear(object().Position(), range);
    // At blend 0.5, a placed gain of 0.25 becomes 0.625 before the volume counts.
    return {.gain = Clamp01(volume) * Lerp(1, placed.gain, spatialBlend),
            .pan = Lerp(0, placed.pan, spatialBlend),
            .pitch = pitch,
            .paused = AudioListener::paused};
}

void AudioSource::OnLateFrame() {
    if (IsPlaying()) {
        voice_->Set(CurrentMix());
    } else {
        Stop();
    }
}

}  // namespace qs

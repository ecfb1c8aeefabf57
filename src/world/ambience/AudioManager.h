#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "foundation/util/Singleton.h"

namespace qs {

/// Sets the buses' volumes and plays the sound bank's events.
class AudioManager : public Singleton<AudioManager> {
public:
    float lastRecordedMusicValue = 1;
    float lastRecordedSoundValue = 1;

    void SetSoundValues(float soundValue);
    void SetMusicValue(float musicValue);

    void PlayOneShot2D(const std::string& eventClip);
    void PlayOneShot2D(const AudioEventReference& event) { PlayOneShot2D(event.pathOrId); }
    /// The sound stays where the object is now.
    void PlayOneShot3DPosition(const std::string& eventClip, const SceneObject& at);
    /// The sound follows the object.
    void PlayOneShot3DAttached(const std::string& eventClip, SceneObject& target);
    void PlayOneShot3DAttached(const AudioEventReference& event, SceneObject& target) {
        PlayOneShot3DAttached(event.pathOrId, target);
    }

    /// Silences every bus, whatever the argument; UnMuteAllSound brings the recorded volumes back.
    void MuteAllSound(bool muted = true);
    void UnMuteAllSound();

private:
    void OnCreate() override;
};

}  // namespace qs

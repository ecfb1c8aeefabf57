#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace qs {

class AudioSource;

/// Plays a shuffled playlist from a web folder, one download at a time. A muted player downloads nothing.
class StreamAudioDJ : public Component {
public:
    Ref<AudioSource> source;
    std::string urlRoot;  ///< A file's name is added straight to it.
    std::vector<std::string> playlist;
    int currentTrackIndex = 0;

private:
    void OnStart() override;
    Routine LoadAudio();
    Routine PlayTrack(std::string url);

    AudioClipPtr stream_music;
};

}  // namespace qs

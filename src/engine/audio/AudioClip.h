#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace qs {

/// A decoded sound.
struct AudioClip {
    std::string name;
    float seconds = 0;
    int sampleRate = 0;
    int channels = 0;                   ///< 1 or 2.
    std::vector<std::int16_t> samples;  ///< Interleaved; none where the peer has no sound device.
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Decodes an OGG Vorbis file's bytes on a worker. Gives null when they are no such file.
void DecodeAudioClip(std::string name, std::string ogg, Callback<AudioClipPtr> done);

}  // namespace qs

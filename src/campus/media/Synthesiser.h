#pragma once

#include "campus/media/Score.h"
#include "engine/audio/AudioClip.h"

namespace qs {

struct Performance {
    int take = 0;  ///< Also seeds the dice, so every build sounds the same.
    int channels = 1;
    int sampleRate = 32000;
    bool loops = false;  ///< What rings past the end is heard at the start, so that the seam is not.
    float peak = 0.8F;   ///< The loudest sample.
};

/// Throws when a note cannot be read.
AudioClip Synthesise(const Score& score, const Performance& performance);

}  // namespace qs

#pragma once

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"

namespace qs {

/// A mono sine at half of full strength.
inline AudioClip Tone(float hz, float seconds) {
    AudioClip clip{.name = "tone", .seconds = seconds, .sampleRate = 32000, .channels = 1};
    for (int i = 0; i < int(seconds * 32000); ++i)
        clip.samples.push_back(std::int16_t(16384 * std::sin(2 * M_PI * hz * i / 32000)));
    return clip;
}

/// What a stretch of the loopback device's stereo sounds like.
struct Heard {
    explicit Heard(const std::vector<float>& samples) {
        int crossings = 0;
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            left = std::max(left, samples[i]);
            right = std::max(right, samples[i + 1]);
            crossings += samples[i - 2] + samples[i - 1] < 0 && samples[i] + samples[i + 1] >= 0;
        }
        hz = float(crossings) * 48000 * 2 / float(samples.size());
    }

    float left = 0;  ///< Peaks.
    float right = 0;
    float hz = 0;
};

}  // namespace qs
